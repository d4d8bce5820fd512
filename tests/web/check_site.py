# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""check_site.py PLACE SITE_ZIP MAKE_SITE WORKER_TEMPLATE EXPECTED_REPORT:
the site as a player installs it on a phone, served from 127.0.0.1 in the
host's root (PLACE root) or in a sub-folder (sub-folder): installable, kept
by its worker, used with the server gone, and updated whole to a new
version put in its place."""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
import zipfile

from selenium.webdriver.common.by import By

from check_page import NEXT_SALE_ROWS, ask, check, failures, wait_until_ready
from page_browser import chromium
from static_host import Host

PLACES = {"root": "", "sub-folder": "fans/games/velbrask/"}
MANIFEST_ICONS = [("icon-192.png", "192x192", "any"), ("icon-512.png", "512x512", "any"),
                  ("icon-maskable-512.png", "512x512", "maskable")]


def unpack(site_zip, into):
    with zipfile.ZipFile(site_zip) as archive:
        archive.extractall(into)
    return into / "velbrask"


def make_next_version(site, folder, make_site, worker_template):
    """A copy of the site with its page and manifest changed, and the worker
    written again for them, as the next release would be."""
    shutil.copytree(site, folder)
    page = folder / "index.html"
    page.write_text(page.read_text(encoding="utf-8").replace("Velbrask 1.", "Velbrask next 1.", 1), encoding="utf-8")
    manifest = folder / "manifest.webmanifest"
    manifest.write_text(manifest.read_text(encoding="utf-8") + "\n", encoding="utf-8")
    subprocess.run([sys.executable, str(make_site), "--worker-template", str(worker_template),
                    "--worker-only", str(folder)], check=True)


def put_in_place(site, served):
    """The site in the place of the one served, a minute newer, as an upload
    is: a host answers a browser that asks whether a file changed by its
    time, to the second."""
    newer = max(path.stat().st_mtime for path in served.iterdir()) + 60
    shutil.rmtree(served)
    shutil.copytree(site, served)
    for path in served.iterdir():
        os.utime(path, (newer, newer))


def version_shown(browser, versions):
    """Which version the page and the manifest it gets are of, or 'a mix'."""
    notices = browser.js("""return [...document.body.childNodes].filter(node => node.nodeType === Node.COMMENT_NODE)
                                .map(node => node.data).join('')""")
    page = "next" if "Velbrask next 1." in notices else "first"
    manifest = browser.driver.execute_cdp_cmd("Page.getAppManifest", {}).get("data")
    return page if manifest == versions[page] else f"a mix: the {page} page with another manifest"


def controlled(browser):
    return browser.js("return navigator.serviceWorker.controller !== null")


def check_installable(browser, address):
    manifest = browser.driver.execute_cdp_cmd("Page.getAppManifest", {})
    check(manifest.get("errors") == [], f"the manifest parses without errors: {manifest.get('errors')}")
    check(manifest["url"] == address + "manifest.webmanifest", f"the manifest is the site's: {manifest['url']}")
    fields = json.loads(manifest["data"])
    resolved = lambda key: urllib.parse.urljoin(manifest["url"], fields[key])
    check(fields["lang"] == "ru" and "суб-модем" in fields["name"] and fields["short_name"],
          f"the manifest names the app in Russian: {fields['name']!r}, {fields['short_name']!r}")
    check(fields["display"] == "standalone", "the app opens standalone")
    check(resolved("start_url") == address and resolved("scope") == address,
          f"it starts and stays where the site is put: {resolved('start_url')}, {resolved('scope')}")
    dark = fields.get("user_preferences", {}).get("color_scheme", {}).get("dark", {})
    check(all(key in fields and key in dark for key in ("theme_color", "background_color")),
          "theme and background colours for light and dark")
    icons = [(icon["src"], icon["sizes"], icon.get("purpose", "any")) for icon in fields["icons"]]
    check(icons == MANIFEST_ICONS, f"the icons: {icons}")
    errors = browser.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    check(errors == [], f"Chromium finds the site installable: {errors}")
    touch = browser.js("return document.querySelector('link[rel=apple-touch-icon]').href")
    check(touch == address + "apple-touch-icon.png", f"an iPhone's home screen finds its icon: {touch}")


def check_png_sizes(site):
    for name, size in [(icon, sizes) for icon, sizes, _ in MANIFEST_ICONS] + [("apple-touch-icon.png", "180x180")]:
        header = (site / name).read_bytes()[:24]
        width, height = int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
        check(header[:8] == b"\x89PNG\r\n\x1a\n" and f"{width}x{height}" == size, f"{name} is a {size} PNG")


def running_at(browser, address):
    """The kinds of the browser's pages and workers at the site that are
    running, a closing page and a worker that has not yet given way
    included."""
    targets = browser.driver.execute_cdp_cmd("Target.getTargets", {})["targetInfos"]
    return sorted(target["type"] for target in targets if target["url"].startswith(address))


def reopen(browser, address, closed=None):
    """Closes the site's tab and opens it in a new one, as a player closes
    the app and opens it again; closed, where given, is how to see that the
    browser is done closing it."""
    old = browser.driver.current_window_handle
    browser.driver.switch_to.new_window("tab")
    new = browser.driver.current_window_handle
    browser.driver.switch_to.window(old)
    browser.driver.close()
    browser.driver.switch_to.window(new)
    if closed:
        browser.wait_for("the closed page's end", closed)
    browser.driver.get(address)
    wait_until_ready(browser)


def check_place(place, site_zip, make_site, worker_template, report):
    with tempfile.TemporaryDirectory(prefix="velbrask-site-") as work:
        work = pathlib.Path(work)
        first = unpack(site_zip, work / "first")
        check_png_sizes(first)
        following = work / "next"
        make_next_version(first, following, make_site, worker_template)
        versions = {name: (folder / "manifest.webmanifest").read_text(encoding="utf-8")
                    for name, folder in (("first", first), ("next", following))}
        served = work / "host" / PLACES[place]
        shutil.copytree(first, served)
        host = Host(work / "host")
        host.start()
        try:
            with chromium() as browser:
                address = f"http://127.0.0.1:{host.port}/{PLACES[place]}"
                origin = f"http://127.0.0.1:{host.port}/"
                browser.driver.get(address)
                wait_until_ready(browser)
                browser.wait_for("the worker to be active", lambda: browser.js(
                    "return navigator.serviceWorker.getRegistration().then(r => r?.active?.state === 'activated')"))
                check_installable(browser, address)
                browser.driver.refresh()
                wait_until_ready(browser)
                check(controlled(browser), f"{place}: after a reload the worker controls the page")

                host.stop()
                reopen(browser, address)
                check(controlled(browser), f"{place}: with the server gone, the worker opens the page")
                browser.driver.find_element(By.ID, "btnCalc").click()
                box_text = lambda: browser.js("return document.getElementById('memYear').value")
                browser.wait_for("the report offline", lambda: box_text() != "")
                check(box_text() == report, f"{place}: offline, Calc gives the report")
                typed, _, answer, _ = NEXT_SALE_ROWS[0]
                ask(browser, typed)
                shown = browser.js("return document.getElementById('answer').textContent")
                check(shown == answer, f"{place}: offline, {typed!r} is answered: {shown!r}")
                check(version_shown(browser, versions) == "first", f"{place}: offline, the first version whole")

                put_in_place(following, served)
                host.start()
                reopen(browser, address)
                shown = version_shown(browser, versions)
                check(shown in ("first", "next"), f"{place}: the first opening after the update shows one version: {shown}")
                browser.wait_for("the next version's worker, installed", lambda: browser.js("""
                    return navigator.serviceWorker.getRegistration().then(
                        r => r.waiting !== null || document.body.innerHTML.includes('Velbrask next 1.'))"""))
                # Once the last page of the first version is gone, the next
                # worker takes over, and the first one stops: a player opens
                # the app again later than a test can.
                reopen(browser, address, closed=lambda: running_at(browser, address) == ["service_worker"])
                shown = version_shown(browser, versions)
                check(shown == "next", f"{place}: by the second opening, the next version whole: {shown}")
                check(controlled(browser), f"{place}: the next version's worker controls the page")

                asked = browser.requests_from(origin)
                check(address in asked, f"{place}: the network log holds the site's requests: {asked}")
                elsewhere = [url for url in asked if not url.startswith((origin, "data:"))]
                check(elsewhere == [], f"{place}: no request goes to another origin: {elsewhere}")
                problems = browser.console_problems()
                check(problems == [], f"{place}: the console has no error or warning: {problems}")
        finally:
            host.stop()
        asked = {line.split()[1] for line in host.requests}
        check(all(path.startswith("/" + PLACES[place]) for path in asked),
              f"{place}: the host is asked only for the site's files: {sorted(asked)}")


def main():
    place, site_zip, make_site, worker_template, expected = sys.argv[1:6]
    report = pathlib.Path(expected).read_text(encoding="utf-8").removesuffix("\n")
    if place not in PLACES:
        sys.exit(f"check_site.py: no place {place!r}")
    check_place(place, pathlib.Path(site_zip), pathlib.Path(make_site), pathlib.Path(worker_template), report)
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")
    print(f"site in the {place}: every check passed")


if __name__ == "__main__":
    main()
