# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""check_site.py CASE SITE_ZIP MAKE_SITE WORKER_TEMPLATE EXPECTED_REPORT ICONS:
the site as a player installs it on a phone, served from 127.0.0.1 by the
kinds of host that fan sites use: installable, kept by its worker, used
with the server gone, and updated whole to each new version put in its
place, whatever the host, the upload or the player does. CASE is one
case, or a group of them (hosts, players) run in one Chromium. The case
files compares the worker's list with the zip, with no browser."""

import base64
import contextlib
import hashlib
import importlib
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback
import urllib.parse
import zipfile

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from check_page import (ANSWERED, WITHOUT_WASM, ask, box_text, check, check_console, check_next_sale,
                        finish, text_of, wait_until_ready)
from engines import ENGINES, say_what_is_not_checked
from page_browser import chromium
from static_host import Host

PLACES = {"root": "", "sub-folder": "fans/games/velbrask/"}
# case: the kind of host, where the site is put, and the address a player
# first opens, as a fan site's link names it
HOST_CASES = {
    "plain": ("plain", "root", "{folder}"),
    "folder-without-slash": ("plain", "sub-folder", "{folder_without_slash}"),
    "index-301": ("index-301", "sub-folder", "{folder}index.html"),
    "index-308": ("index-308", "root", "{folder}index.html"),
    "cdn": ("cdn", "sub-folder", "{folder}"),
}
# A page of the tests' own beside the site, from which they look at the
# origin's caches, since the browser shows them only to a page of the origin.
PROBE = "/probe-of-the-tests"
PROBE_PAGE = '<!DOCTYPE html><link rel="icon" href="data:,"><title>probe</title>'
APPLE_TOUCH_ICON = re.compile(r'<link rel="apple-touch-icon" href="([^"]+)">')
TAB_ICON = re.compile(r'<link rel="icon" type="image/png" sizes="([^"]+)" href="data:image/png;base64,([^"]+)">')
SWITCH_NOW = "Обновить сейчас"
VERSION_TEXT = re.compile(r'(<span id="versionNumber">)([^<]+)(</span>)')
# Run before each page: every layout shift it makes, from its opening on,
# with when, and what moved from where to where.
WATCH_SHIFTS = """
    if (!window.velbraskShifts) {
        window.velbraskShifts = [];
        const named = node => node?.id || node?.className || node?.nodeName;
        new PerformanceObserver(list => velbraskShifts.push(...list.getEntries().map(shift =>
            `${shift.value.toFixed(3)} at ${Math.round(shift.startTime)} ms: ` + shift.sources.map(source =>
                `${named(source.node)} ${source.previousRect.y}→${source.currentRect.y}`).join(', '))))
            .observe({type: 'layout-shift', buffered: true});
    }"""
# Run before each page: how far the page had loaded at each registration of
# its worker, which fetches every file of the site.
WATCH_REGISTERS = """
    if (!window.velbraskRegisteredAt && window.ServiceWorkerContainer) {
        window.velbraskRegisteredAt = [];
        const register = ServiceWorkerContainer.prototype.register;
        ServiceWorkerContainer.prototype.register = function (...arguments_) {
            velbraskRegisteredAt.push(document.readyState);
            return register.apply(this, arguments_);
        };
    }"""
# The screens a notice of a new version must leave the field and the answer
# in sight on: two phones' and two desktops'.
NOTICE_SCREENS = [(320, 568, True), (360, 740, True), (1280, 800, False), (1920, 1080, False)]
# Run before each page: the outcome of every worker that this page sees
# installing, 'installed' or 'redundant' for one that failed.
WATCH_INSTALLS = """
    window.velbraskInstalls = [];
    navigator.serviceWorker?.getRegistration().then(registration => {
        const watch = worker => worker?.addEventListener('statechange', () => {
            if (['installed', 'redundant'].includes(worker.state)) velbraskInstalls.push(worker.state);
        });
        if (registration) {
            watch(registration.installing);
            registration.addEventListener('updatefound', () => watch(registration.installing));
        }
    });"""


class Version:
    """One version of the site in a folder: the label it shows, its manifest
    and the SHA-256 of each file."""

    def __init__(self, folder, label=None):
        self.folder = folder
        self.label = label or VERSION_TEXT.search((folder / "index.html").read_text(encoding="utf-8")).group(2)
        self.manifest = (folder / "manifest.webmanifest").read_text(encoding="utf-8")
        self.hashes = {path.name: hashlib.sha256(path.read_bytes()).hexdigest() for path in folder.iterdir()}


class Sites:
    """The versions of the site that a test puts on its host, one after
    another, in its root or a sub-folder."""

    def __init__(self, work, site_zip, make_site, worker_template, icons, kind):
        self.work = work
        self.make_site = make_site
        # The worker's name, which every installed copy asks for its next
        # version, as the build's own script gives it.
        sys.path.insert(0, str(make_site.parent))
        maker = importlib.import_module(make_site.stem)
        self.worker = maker.WORKER
        # The manifest's icons, as the icons' table gives them.
        self.manifest_icons = maker.manifest_icons(maker.icon_table(icons))
        self.worker_template = worker_template
        with zipfile.ZipFile(site_zip) as archive:
            archive.extractall(work / "zip")
        self.first = Version(work / "zip" / "velbrask")
        self.host = Host(work / "host", kind, {PROBE: PROBE_PAGE})
        (work / "host").mkdir()

    def next_version(self, label, page_too=True):
        """A copy of the site showing another version, with another manifest
        and the worker written again for them, as the next release would be;
        or, not page_too, with the first version's page."""
        folder = self.work / label
        shutil.copytree(self.first.folder, folder)
        page = folder / "index.html"
        if page_too:
            page.write_text(VERSION_TEXT.sub(rf"\g<1>{label}\g<3>", page.read_text(encoding="utf-8")), encoding="utf-8")
        manifest = folder / "manifest.webmanifest"
        fields = json.loads(manifest.read_text(encoding="utf-8"))
        fields["description"] += f" ({label})"
        manifest.write_text(json.dumps(fields, ensure_ascii=False, indent=4), encoding="utf-8")
        subprocess.run([sys.executable, str(self.make_site), "--worker-template", str(self.worker_template),
                        "--worker-only", str(folder), "--version", label], check=True)
        return Version(folder, label)

    def put(self, files, place):
        """The files in the place, a minute newer than what they replace, as
        an upload is: a host answers a browser that asks whether a file
        changed by its time, to the second. The first upload is a year old,
        so that a browser may keep its files for weeks without asking."""
        served = self.work / "host" / PLACES[place]
        served.mkdir(parents=True, exist_ok=True)
        # A copy in a sub-folder of this place is another site's.
        old = [path for path in served.iterdir() if path.is_file()]
        newer = max((path.stat().st_mtime for path in old), default=time.time() - 365 * 86400) + 60
        for path in old:
            path.unlink()
        for path in files:
            shutil.copy(path, served)
            os.utime(served / path.name, (newer, newer))

    def address(self, place):
        return f"http://127.0.0.1:{self.host.port}/{PLACES[place]}"

    def asked_for(self, place, name):
        """How many times the host was asked for a file of the place."""
        return sum(line.split()[1].split("?")[0] == f"/{PLACES[place]}{name}" for line in self.host.requests)


def js_or_none(browser, script, *arguments):
    """A script's result, or None while the page is being replaced."""
    try:
        return browser.js(script, *arguments)
    except WebDriverException:
        return None


def open_page(browser, address):
    """Opens address in the current tab, as a player's start does, and
    waits for the page: an error page in its place fails at once."""
    browser.watch_pages(WATCH_INSTALLS, WATCH_SHIFTS, WATCH_REGISTERS, *browser.before_pages)
    browser.open(address)
    title = browser.js("return document.title")
    check(title == "Velbrask", f"{address} opens the page, not the browser's error: {title!r}")
    if title == "Velbrask":
        wait_until_ready(browser)


def running_at(browser, address):
    """The kinds of the browser's pages and workers at the site that are
    running, a closing page and a worker that has not yet given way
    included."""
    return sorted(kind for kind, url in browser.running()
                  if url.startswith(address) and urllib.parse.urlsplit(url).path != PROBE)


def reopen(browser, address, ready=None, watched=False):
    """Closes the site's tab and opens address in a new one, as a player
    closes the app and starts it again. ready, where given, is what the
    browser has done by the time a player comes back; watched, whether
    that is seen from a page of the tests' own beside the site."""
    browser.replace_tab()
    if watched:
        # The browser shows the origin's caches only to a page of the
        # origin: one that no worker serves, outside the site's folder.
        browser.bypass_service_worker(True)
        browser.open(urllib.parse.urljoin(address, PROBE))
    if ready:
        browser.wait_for("the browser to be done with the closed page", ready)
    if watched:
        browser.bypass_service_worker(False)
    open_page(browser, address)


def label_shown(browser):
    """The version the page's footer names, or None while the page is being
    replaced."""
    return js_or_none(browser, "return document.getElementById('versionNumber')?.textContent")


def version_shown(browser, versions):
    """The label of the version that the page and the manifest it gets are
    of, or 'a mix'."""
    label = label_shown(browser)
    manifest = browser.app_manifest().get("data")
    shown = {version.label: version for version in versions}.get(label)
    return label if shown and manifest == shown.manifest else f"a mix: the page of {label} with another manifest"


def version_settled(browser, versions, expected=None):
    """The version shown once the page is whole (expected, where given),
    since a page that another version takes over loads again from it; or
    what was shown when waiting ended."""
    labels = [expected] if expected else [version.label for version in versions]
    browser.became("the page of one version whole", lambda: version_shown(browser, versions) in labels, timeout=10)
    return version_shown(browser, versions)


def registration(browser, address=None):
    """The states of the page's worker registration's active, waiting and
    installing workers (of address's registration, where given), and
    whether a worker controls the page; None for a state while the page is
    being replaced."""
    return js_or_none(browser, """
        return navigator.serviceWorker.getRegistration(arguments[0] ?? undefined).then(found => ({
            active: found?.active?.state ?? null, waiting: found?.waiting?.state ?? null,
            installing: found?.installing?.state ?? null,
            controlled: navigator.serviceWorker.controller !== null}));""", address) or {}


def worker_active(browser):
    return registration(browser).get("active") == "activated"


def controlled(browser):
    return registration(browser).get("controlled") is True


def worker_says(browser, which):
    """What the page's controller, or its registration's active or waiting
    worker, answers when asked for its version, as the page asks it."""
    return browser.driver.execute_async_script("""
        const [which, done] = arguments;
        navigator.serviceWorker.getRegistration().then(registration => {
            const worker = which === 'controller' ? navigator.serviceWorker.controller : registration?.[which];
            if (!worker) {
                return done(null);
            }
            const answer = new MessageChannel();
            answer.port1.onmessage = ({data}) => done(data);
            worker.postMessage({type: 'GET_VERSION'}, [answer.port2]);
        });""", which)


def offer_of(label):
    return f"Готова версия {label}. Она откроется при следующем запуске."


def newer_running(label):
    return f"Работает новая версия {label}."


def notice(browser):
    return js_or_none(browser, "return document.getElementById('updateNotice').textContent")


def field_state(browser):
    """The date field's text and caret, and whether it has the focus."""
    return browser.js("""
        const field = document.getElementById('today');
        return [field.value, field.selectionStart, document.activeElement === field];""")


def caches_of(browser, address):
    """The names of the origin's caches that keep the site's page for the
    copy at address, whatever the worker names them."""
    origin = urllib.parse.urljoin(address, "/").rstrip("/")
    return sorted(name for name, urls in browser.cached_urls(origin).items() if address + "index.html" in urls)


def next_version_in(browser, address, old_caches):
    """Whether the browser is done with the site's closed pages, and a next
    version is whole beside the one that old_caches kept, or in its place."""
    waiting = registration(browser, address).get("waiting")
    caches = caches_of(browser, address)
    return "page" not in running_at(browser, address) and (
        waiting == "installed" or (len(caches) == 1 and caches != old_caches))


def installs_seen(browser):
    return js_or_none(browser, "return window.velbraskInstalls") or []


def files_through_page(browser, names):
    """The SHA-256 of each file, fetched by the page, as its worker gives
    it."""
    return browser.driver.execute_async_script("""
        const [names, done] = arguments;
        const hex = buffer => [...new Uint8Array(buffer)].map(b => b.toString(16).padStart(2, '0')).join('');
        Promise.all(names.map(async name => [name, hex(await crypto.subtle.digest('SHA-256',
                await (await fetch(name)).arrayBuffer()))]))
            .then(pairs => done(Object.fromEntries(pairs)), error => done(String(error)));""", names)


def check_installable(browser, address, wanted_icons):
    manifest = browser.app_manifest()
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
    check(fields["icons"] == wanted_icons, f"the icons are the table's: {fields['icons']}")
    errors = browser.installability_errors()
    check(errors == [], f"Chromium finds the site installable: {errors}")
    touch = browser.js("return document.querySelector('link[rel=apple-touch-icon]').href")
    check(urllib.parse.urljoin(touch, ".") == address, f"an iPhone's home screen finds its icon in the site: {touch}")


def check_png_sizes(site):
    """Each icon that the manifest or the page names is a PNG of its size:
    the site's files, and the tab's icons written into the page."""
    icons = json.loads((site / "manifest.webmanifest").read_text(encoding="utf-8"))["icons"]
    page = (site / "index.html").read_text(encoding="utf-8")
    touch = APPLE_TOUCH_ICON.search(page)
    check(touch is not None, "the page names the icon for an iPhone's home screen")
    named = [(icon["src"], icon["sizes"]) for icon in icons] + ([(touch.group(1), "180x180")] if touch else [])
    tab_icons = TAB_ICON.findall(page)
    check(tab_icons, "the page names an icon for its tab")
    headers = [(f"the tab's {size} icon", size, base64.b64decode(data)[:24]) for size, data in tab_icons]
    for name, size in named:
        if (site / name).is_file():
            headers.append((name, size, (site / name).read_bytes()[:24]))
        else:
            check(False, f"the site holds {name}")
    for name, size, header in headers:
        width, height = int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
        check(header[:8] == b"\x89PNG\r\n\x1a\n" and f"{width}x{height}" == size, f"{name} is a {size} PNG")


def check_used_offline(browser, report, what):
    browser.click("btnCalc")
    browser.wait_for("the report offline", lambda: box_text(browser) != "")
    check(box_text(browser) == report, f"{what}: offline, Calc gives the report")
    typed, answer = ANSWERED
    ask(browser, typed)
    check(text_of(browser, "answer") == answer, f"{what}: offline, {typed!r} is answered: {text_of(browser, 'answer')!r}")


def check_offline(sites, browser, version, report, what, addresses):
    """With the server gone, each address opens the version whole, kept by
    its worker, and the page answers. The browser's HTTP cache is emptied
    first, so that only the worker can answer."""
    sites.host.stop()
    browser.empty_http_cache()
    for opened in addresses:
        reopen(browser, opened)
        check(controlled(browser), f"{what}: with the server gone, the worker opens {opened}")
        shown = version_shown(browser, [version])
        check(shown == version.label, f"{what}: offline, {opened} shows {version.label} whole: {shown}")
    check_used_offline(browser, report, what)
    sites.host.start()


def install(sites, browser, version, place, first_address=None):
    """Puts version in place, opens it as a first visit and a second, and
    returns the caches that keep it."""
    address = sites.address(place)
    sites.put(version.folder.iterdir(), place)
    open_page(browser, first_address or address)
    check(browser.driver.current_url == address, f"the first visit lands in the site's folder: {browser.driver.current_url}")
    browser.wait_for("the worker to be active", lambda: worker_active(browser))
    registered = browser.js("return velbraskRegisteredAt")
    check(registered == ["complete"], f"{address}: the worker is registered once the page has loaded: {registered}")
    # The page hears of the install before the test's own question is answered.
    says = worker_says(browser, "active")
    check(says == {"type": "VERSION", "label": version.label}, f"{address}: the worker names its version: {says}")
    check(notice(browser) == "", f"{address}: a first visit offers nothing: {notice(browser)!r}")
    reopen(browser, address)
    check(controlled(browser), f"{address}: on the second visit the worker controls the page")
    check(version_shown(browser, [version]) == version.label, f"{address}: the second visit shows {version.label} whole")
    caches = caches_of(browser, address)
    check(len(caches) == 1, f"{address}: one cache keeps the site: {caches}")
    return caches


def check_update_by_reopening(sites, browser, place, versions, old_caches):
    """The next version, put in place, found by an opening and shown by the
    opening after it. Where the site is in a sub-folder, the first opening
    is as short as a page can be, and the tests watch from beside the site
    for the next version to be whole; in a host's root, where every page is
    the site's, the player stays until it is."""
    address = sites.address(place)
    current, following = versions
    sites.put(following.folder.iterdir(), place)
    asked = sites.asked_for(place, sites.worker)
    reopen(browser, address)
    browser.wait_for("the opening to ask the host for a newer worker", lambda: sites.asked_for(place, sites.worker) > asked)
    # An earlier page may have found it already.
    shown = version_settled(browser, versions)
    check(shown in (current.label, following.label), f"{place}: the first opening shows one version whole: {shown}")
    if PLACES[place]:
        reopen(browser, address, ready=lambda: next_version_in(browser, address, old_caches), watched=True)
    else:
        # The page may load again from the next version as it takes over:
        # what it shows is read anew, and whether the next version waits,
        # from the worker's registration, which outlives the page.
        browser.wait_for("the next version, whole", lambda: version_shown(browser, versions) == following.label
                         or registration(browser).get("waiting") == "installed")
        reopen(browser, address, ready=lambda: "page" not in running_at(browser, address))
    shown = version_settled(browser, versions, following.label)
    check(shown == following.label, f"{place}: by the second opening after the update, {following.label} whole: {shown}")
    check(controlled(browser), f"{place}: the next version's worker controls the page")
    return caches_of(browser, address)


def check_host(browser, sites, report, case):
    """On one kind of host: installed, used offline, also through
    …/index.html, and updated."""
    _, place, first_address = HOST_CASES[case]
    address = sites.address(place)
    first_address = first_address.format(folder=address, folder_without_slash=address.rstrip("/"))
    following = sites.next_version("1.0.1")
    caches = install(sites, browser, sites.first, place, first_address)
    check_installable(browser, address, sites.manifest_icons)

    check_offline(sites, browser, sites.first, report, case, (address, address + "index.html"))
    caches = check_update_by_reopening(sites, browser, place, (sites.first, following), caches)
    check(len(caches) == 1, f"{case}: after the update, one cache keeps the site: {caches}")
    check_console(browser, f"{case}: the console")
    asked = {line.split()[1] for line in sites.host.requests} - {PROBE}
    check(all(path.startswith("/" + PLACES[place].rstrip("/")) for path in asked),
          f"{case}: the host is asked only for the site's files: {sorted(asked)}")


def check_reload(browser, sites, report):
    """A player who keeps the page open and only reloads it: the page offers
    the next version, still running its own files, and a press switches to
    it with the typed date kept."""
    place = "sub-folder"
    address = sites.address(place)
    following = sites.next_version("1.0.1")
    versions = (sites.first, following)
    install(sites, browser, sites.first, place)
    check(notice(browser) == "", "with no new version, nothing is offered")
    ask(browser, ANSWERED[0])

    sites.put(following.folder.iterdir(), place)
    # So that the test may fetch the page's files from it, as the page
    # itself never does.
    browser.bypass_page_policy()
    browser.reload()
    wait_until_ready(browser)
    browser.wait_for("the offer of the next version", lambda: notice(browser) == offer_of(following.label))
    switch_now = browser.driver.find_element(By.ID, "btnUpdate")
    check(switch_now.is_displayed() and switch_now.text == SWITCH_NOW, "the offer has a button to switch now")
    regions = [(node["role"], node.get("live"), node["name"]) for node in browser.accessible_nodes()
               if node.get("live") and node["role"] == "status"]
    check(("status", "polite", offer_of(following.label)) in regions or ("status", "polite", "") in regions,
          f"the offer is a polite status, read out when it comes: {regions}")
    check(version_shown(browser, versions) == sites.first.label, "while the next version waits, the page is whole")
    through_page = files_through_page(browser, sorted(sites.first.hashes.keys() - {sites.worker}))
    check(through_page == {name: digest for name, digest in sites.first.hashes.items() if name != sites.worker},
          f"while the next version waits, every file the page gets is its own version's: {through_page}")

    check_switched(browser, address, versions)


def check_switched(browser, address, versions):
    """A press on the offer while a date is being typed: the page of the
    next version whole; the typed date, its caret and focus kept, so that
    the next keys go on where they went; no answer under it to another
    date; one cache."""
    following = versions[1]
    field = browser.driver.find_element(By.ID, "today")
    browser.js("arguments[0].value = ''", field)
    field.send_keys("20.02.33")
    browser.keys(Keys.LEFT, Keys.LEFT)
    browser.click("btnUpdate")
    browser.wait_for("the page of the next version", lambda: label_shown(browser) == following.label)
    wait_until_ready(browser)
    check(version_shown(browser, versions) == following.label, "the page switches to the next version whole")
    check(controlled(browser), "the next version's worker controls the page")
    check(field_state(browser) == ["20.02.33", 6, True],
          f"the date being typed, its caret and focus outlive the switch: {field_state(browser)}")
    check(text_of(browser, "answer") == "", f"no answer to another date: {text_of(browser, 'answer')!r}")
    browser.keys("0")
    check(field_state(browser)[0] == "20.02.033", f"the next key goes on in the field: {field_state(browser)}")
    check(notice(browser) == "", "the new version offers nothing")
    caches = caches_of(browser, address)
    check(len(caches) == 1, f"after the switch, one cache keeps the site: {caches}")
    check_console(browser)


def check_two_windows(browser, sites, report):
    """Two windows of the site, the player typing in one while the other
    takes the next version: only the one that pressed loads again. The
    other keeps its page, its field, caret and focus, goes on answering,
    and says that a newer version runs, with a button that switches it too,
    after which the answer is the field's."""
    place = "sub-folder"
    address = sites.address(place)
    following = sites.next_version("1.0.1")
    install(sites, browser, sites.first, place)
    ask(browser, ANSWERED[0])
    pressing = browser.driver.current_window_handle
    browser.driver.switch_to.new_window("tab")
    typing = browser.driver.current_window_handle
    open_page(browser, address)
    browser.js("window.velbraskNotLoadedAgain = true; document.getElementById('today').value = ''")
    browser.type_into("today", "20.05")
    sites.put(following.folder.iterdir(), place)

    browser.driver.switch_to.window(pressing)
    browser.wait_for("the offer in the window that presses", lambda: notice(browser) == offer_of(following.label))
    browser.click("btnUpdate")
    browser.wait_for("the pressing window's switch", lambda: label_shown(browser) == following.label)

    browser.driver.switch_to.window(typing)
    browser.wait_for("the other window to say that a newer version runs",
                     lambda: notice(browser) == newer_running(following.label))
    check(browser.js("return window.velbraskNotLoadedAgain === true"), "the other window does not load again")
    check(label_shown(browser) == sites.first.label, "the other window keeps its own version's page")
    check(field_state(browser) == ["20.05", 5, True], f"the other window keeps its field: {field_state(browser)}")
    browser.keys(".3306", Keys.ENTER)
    browser.wait_for("the other window's answer", lambda: text_of(browser, "answer").startswith("На 20.05.3306:"))
    browser.click("btnUpdate")
    browser.wait_for("the other window's switch, pressed", lambda: label_shown(browser) == following.label)
    wait_until_ready(browser)
    check(field_state(browser) == ["20.05.3306", 10, True],
          f"its field outlives its own switch: {field_state(browser)}")
    browser.wait_for("the field's answer", lambda: text_of(browser, "answer") != "")
    check(text_of(browser, "answer").startswith("На 20.05.3306:"),
          f"after the switch, the answer is the field's: {text_of(browser, 'answer')!r}")
    check(notice(browser) == "", "the switched window offers nothing")
    check_console(browser)


def check_foreground(browser, sites, report):
    """An app that stays open hears of a version put up meanwhile when it
    comes back to the foreground, with no page load. Chromium looks once
    by itself soon after a page that the worker controls opens: the version
    is put up only after that look, so that only the page's own can find
    it. The first visit, which no worker controls, has the browser look
    for nothing more."""
    place = "root"
    address = sites.address(place)
    following = sites.next_version("1.0.1")
    sites.put(sites.first.folder.iterdir(), place)
    open_page(browser, address)
    browser.wait_for("the worker to be active", lambda: worker_active(browser))
    asked = sites.asked_for(place, sites.worker)
    reopen(browser, address)
    check(controlled(browser), "on the second visit the worker controls the page")
    browser.wait_for("a look for a newer version after the opening", lambda: sites.asked_for(place, sites.worker) > asked)
    sites.put(following.folder.iterdir(), place)
    browser.js("window.velbraskNotLoadedAgain = true")
    browser.hide_and_show()
    browser.wait_for("the offer, on coming back", lambda: notice(browser) == offer_of(following.label))
    check(browser.js("return window.velbraskNotLoadedAgain === true"), "the offer came with no page load")


def check_handed_over(browser, sites, report):
    """A page that a newer version's worker serves from its start, as one
    that the browser handed to the next version as it opened, asks its
    worker which version it is, and says that a newer one runs. The test
    makes such a page: a next version whose worker names 1.0.1 beside the
    first version's page."""
    place = "sub-folder"
    address = sites.address(place)
    following = sites.next_version("1.0.1", page_too=False)
    caches = install(sites, browser, sites.first, place)
    sites.put(following.folder.iterdir(), place)
    asked = sites.asked_for(place, sites.worker)
    reopen(browser, address)
    browser.wait_for("an opening to ask the host for a newer worker", lambda: sites.asked_for(place, sites.worker) > asked)
    reopen(browser, address, ready=lambda: next_version_in(browser, address, caches), watched=True)
    check(worker_says(browser, "controller") == {"type": "VERSION", "label": following.label},
          "the next version's worker serves the page")
    browser.wait_for("the page to say that a newer version runs", lambda: notice(browser) == newer_running(following.label))
    check(label_shown(browser) == sites.first.label, "the page is the first version's")


def check_press_of_older_page(browser, sites, report):
    """A page made before messages were typed asks the waiting version to
    take over with the bare word 'take over': the next version takes it,
    and this page, which did not press, says that a newer version runs."""
    place = "sub-folder"
    following = sites.next_version("1.0.1")
    install(sites, browser, sites.first, place)
    sites.put(following.folder.iterdir(), place)
    browser.driver.refresh()
    browser.wait_for("the offer", lambda: notice(browser) == offer_of(following.label))
    browser.js("window.velbraskNotLoadedAgain = true")
    browser.js("return navigator.serviceWorker.getRegistration().then(r => r.waiting.postMessage('take over'))")
    browser.wait_for("the page to say that a newer version runs", lambda: notice(browser) == newer_running(following.label))
    check(browser.js("return window.velbraskNotLoadedAgain === true"), "a page that did not press does not load again")


def check_notice_layout(browser, sites, report):
    """On each screen, a next version that arrives while the player types:
    nothing on the page moves from its opening through the offer, the
    typing goes on, and the offer covers neither the field nor the
    answer."""
    place = "root"
    address = sites.address(place)
    install(sites, browser, sites.first, place)
    for number, (width, height, phone) in enumerate(NOTICE_SCREENS, start=1):
        screen = f"{width} × {height}"
        following = sites.next_version(f"1.0.{number}")
        sites.put(following.folder.iterdir(), place)
        # With no kept date, whose answer comes after the page has shown.
        # Opened over the last page, as a reload is, so that each version
        # offered replaces the one waiting.
        browser.js("localStorage.clear()")
        browser.set_screen(width, height, 1, phone)
        open_page(browser, address)
        browser.type_into("today", "20.0")
        browser.wait_for(f"{screen}: the offer", lambda: notice(browser) == offer_of(following.label))
        shifts = browser.js("return velbraskShifts")
        check(shifts == [], f"{screen}: nothing moves from the opening through the offer: {shifts}")
        check(field_state(browser) == ["20.0", 4, True], f"{screen}: the typing goes on: {field_state(browser)}")
        browser.keys("5.3306", Keys.ENTER)
        browser.wait_for(f"{screen}: the answer", lambda: text_of(browser, "answer").startswith("На 20.05.3306:"))
        overlaps = browser.js("""
            const rect = id => document.getElementById(id).getBoundingClientRect();
            const bar = rect('update');
            const inSight = bar.top >= 0 && bar.bottom <= innerHeight + 0.5;
            return [inSight, ...['today', 'answer'].filter(id => {
                const other = rect(id);
                return other.bottom > bar.top && other.top < bar.bottom;
            })];""")
        check(overlaps == [True],
              f"{screen}: the offer is in sight, and covers neither the field nor the answer: {overlaps}")


def check_bad_uploads(browser, sites, report):
    """An upload that is not whole never touches the running version, which
    stays in control and keeps working offline; once whole, it is taken."""
    place = "sub-folder"
    address = sites.address(place)
    following = sites.next_version("1.0.1")
    files = lambda version: {path.name: path for path in version.folder.iterdir()}
    # what the upload is | its files
    uploads = [
        ("a new worker beside the old page", {**files(following), "index.html": sites.first.folder / "index.html"}),
        ("a file missing", {name: path for name, path in files(following).items() if name != "manifest.webmanifest"}),
    ]
    caches = install(sites, browser, sites.first, place)
    for upload, upload_files in uploads:
        sites.put(upload_files.values(), place)
        reopen(browser, address)
        browser.wait_for(f"{upload}: the next worker's install to end", lambda: installs_seen(browser) != [])
        check(set(installs_seen(browser)) == {"redundant"},
              f"{upload}: the next worker is refused: {installs_seen(browser)}")
        check(notice(browser) == "", f"{upload}: nothing is offered")
        check(caches_of(browser, address) == caches, f"{upload}: the running version's cache alone is kept")
        check_offline(sites, browser, sites.first, report, upload, (address,))
    caches = check_update_by_reopening(sites, browser, place, (sites.first, following), caches)
    check(len(caches) == 1, f"once whole, the upload is taken, and one cache keeps the site: {caches}")


def check_two_copies(browser, sites, report):
    """Two copies of two versions on one origin, in its root and a
    sub-folder: each works offline with its own files."""
    other = sites.next_version("1.0.1")
    copies = [("sub-folder", sites.first), ("root", other)]
    for place, version in copies:
        install(sites, browser, version, place)
    for place, version in copies:
        address = sites.address(place)
        check_offline(sites, browser, version, report, place, (address,))
        check(len(caches_of(browser, address)) == 1, f"{place}: one cache keeps the copy")


def check_without_wasm(browser, sites, report):
    """Where WebAssembly is off, the site installs and answers online and
    offline all the same."""
    browser.run_before_pages(WITHOUT_WASM)
    install(sites, browser, sites.first, "root")
    check(browser.js("return typeof WebAssembly") == "undefined", "WebAssembly is off")
    check_offline(sites, browser, sites.first, report, "without WebAssembly", (sites.address("root"),))
    sites.host.stop()
    check_next_sale(browser, report)
    check_console(browser, "without WebAssembly, the console")


def check_in_engine(sites, report, name):
    """In an engine of its own: the worker takes control on the second
    visit, and opens the site whole, ready for use, with the server gone."""
    say_what_is_not_checked(name)
    address = sites.address("root")
    sites.put(sites.first.folder.iterdir(), "root")
    with ENGINES[name].start() as browser:
        browser.open(address)
        wait_until_ready(browser)
        browser.wait_for("the worker to be active", lambda: worker_active(browser))
        browser.open(address)
        check(controlled(browser), f"{name}: on the second visit the worker controls the page")
        sites.host.stop()
        browser.open(address + "index.html")
        check(browser.js("return document.title") == "Velbrask", f"{name}: with the server gone, the page opens")
        wait_until_ready(browser)
        check(controlled(browser), f"{name}: with the server gone, the worker opens the site")
        label = label_shown(browser)
        check(label == sites.first.label, f"{name}: offline, the site is {sites.first.label}: {label}")
        check_used_offline(browser, report, name)
        check_console(browser, f"{name}: the console")


def check_files(sites):
    """The worker keeps every file of the zip but itself, each by its hash."""
    worker = (sites.first.folder / sites.worker).read_text(encoding="utf-8")
    listed = json.loads(re.search(r"const files = (\{.*?\});", worker, re.DOTALL).group(1))
    zipped = {name: digest for name, digest in sites.first.hashes.items() if name != sites.worker}
    check(listed == zipped, f"the worker lists the zip's files with their hashes: {sorted(listed)} against {sorted(zipped)}")
    check_png_sizes(sites.first.folder)


# case: what it checks, in the browser it is given, on a host of its own
CHROMIUM_CASES = {
    **{case: lambda browser, sites, report, case=case: check_host(browser, sites, report, case)
       for case in HOST_CASES},
    "reload": check_reload,
    "two-windows": check_two_windows,
    "foreground": check_foreground,
    "handed-over": check_handed_over,
    "older-page-press": check_press_of_older_page,
    "notice-layout": check_notice_layout,
    "bad-upload": check_bad_uploads,
    "two-copies": check_two_copies,
    "without-wasm": check_without_wasm,
}
# Cases that share one Chromium, each in a tab of its own on a host of its
# own, an origin apart, since each start of Chromium costs more than a case.
GROUPS = {
    "hosts": list(HOST_CASES),
    "updates": ["reload", "two-windows", "foreground", "handed-over", "older-page-press", "notice-layout"],
    "players": ["bad-upload", "two-copies", "without-wasm"],
}
OTHER_CASES = {
    "webkit": lambda sites, report: check_in_engine(sites, report, "webkit"),
    "firefox": lambda sites, report: check_in_engine(sites, report, "firefox"),
    "files": lambda sites, report: check_files(sites),
}


@contextlib.contextmanager
def sites_for(case, site_zip, make_site, worker_template, icons):
    """The case's own folder and host, the host stopped however it ends."""
    kind = HOST_CASES.get(case, ("plain",))[0]
    with tempfile.TemporaryDirectory(prefix="velbrask-site-") as work:
        sites = Sites(pathlib.Path(work), site_zip, make_site, worker_template, icons, kind)
        sites.host.start()
        try:
            yield sites
        finally:
            sites.host.stop()


def main():
    name, site_zip, make_site, worker_template = sys.argv[1], *map(pathlib.Path, sys.argv[2:5])
    report = pathlib.Path(sys.argv[5]).read_text(encoding="utf-8").removesuffix("\n")
    icons = pathlib.Path(sys.argv[6])
    if name in OTHER_CASES:
        with sites_for(name, site_zip, make_site, worker_template, icons) as sites:
            OTHER_CASES[name](sites, report)
    elif name in GROUPS or name in CHROMIUM_CASES:
        with chromium() as browser:
            for case in GROUPS.get(name, [name]):
                with sites_for(case, site_zip, make_site, worker_template, icons) as sites:
                    try:
                        CHROMIUM_CASES[case](browser, sites, report)
                    except Exception:  # noqa: BLE001 - the next case still runs
                        last_asked = "\n".join(sites.host.requests[-20:])
                        check(False, f"{case}: stopped:\n{traceback.format_exc()}"
                                     f"the host was last asked for:\n{last_asked}")
                    # A later case's host may get this one's port, and so its origin.
                    browser.forget(sites.address("root").rstrip("/"))
                print(f"site, {case}: done, on {sites.address('root')}")
    else:
        sys.exit(f"check_site.py: no case {name!r}")
    finish(f"site, {name}")


if __name__ == "__main__":
    main()
