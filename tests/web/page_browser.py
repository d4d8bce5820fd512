# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""Debian's Chromium, headless, in a profile of its own, driven through
Debian's chromedriver: the page as a player's browser shows it, and as
Chromium gives it to screen readers."""

import contextlib
import json
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from engine_browser import EngineBrowser

# Nothing that would reach for the network by itself: this machine may have
# none, and the page's own requests are what a test watches.
CHROMIUM_ARGUMENTS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run",
    "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--disable-extensions", "--disable-default-apps", "--mute-audio",
    "--window-size=1280,800",
]


class Browser(EngineBrowser):
    engine = "chromium"

    def __init__(self, driver):
        self.driver = driver
        # What run_before_pages was given, for a new tab to be given too.
        self.before_pages = []

    def open(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def replace_tab(self):
        """Closes this tab and goes on in a new one, as a player closes a
        page and opens another."""
        old = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        new = self.driver.current_window_handle
        self.driver.switch_to.window(old)
        self.driver.close()
        self.driver.switch_to.window(new)

    def hide_and_show(self):
        """Brings another tab to the front and then this one back, as a
        player leaves an app and comes back to it."""
        this = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.close()
        self.driver.switch_to.window(this)

    def new_tab(self):
        """Goes on in a new tab, closing this one: its pages run none of the
        scripts that run_before_pages gave this tab, as in a browser just
        started; the console's entries and the requests so far are
        dropped."""
        self.replace_tab()
        self.before_pages = []
        self.driver.get_log("browser")
        self.driver.get_log("performance")

    def forget(self, origin):
        """As a browser that never saw origin: its pages closed, its storage,
        caches and workers cleared, and the HTTP cache emptied, so that a
        host that gets the same port later starts anew."""
        self.new_tab()
        self._protocol("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})
        self.empty_http_cache()

    def click(self, element_id):
        self.driver.find_element(By.ID, element_id).click()

    def type_into(self, element_id, text):
        """Focuses the field, as a tap does, and types text at its end."""
        self.driver.find_element(By.ID, element_id).send_keys(text)

    def set_screen(self, width, height, scale=1, mobile=False):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})

    def set_colour_scheme(self, scheme):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": scheme}]})

    def set_font_size(self, pixels):
        self.driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": pixels}})

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def run_before_pages(self, source):
        """Runs source in each page that opens in this tab from now on,
        before its own scripts."""
        self.before_pages.append(source)
        self.watch_pages(source)

    def keys(self, *keys):
        """Real key presses, to whatever has the focus."""
        ActionChains(self.driver).send_keys(*keys).perform()

    def key_split(self, character, between):
        """A real press of a digit's or a letter's key to whatever has the
        focus, with between() run after its keydown and before its
        character: a busy browser may run the page's tasks between the two."""
        key = {"key": character, "windowsVirtualKeyCode": ord(character.upper()),
               "code": f"Digit{character}" if character.isdigit() else f"Key{character.upper()}"}
        self._protocol("Input.dispatchKeyEvent", {"type": "rawKeyDown", **key})
        between()
        self._protocol("Input.dispatchKeyEvent", {"type": "char", "text": character, **key})
        self._protocol("Input.dispatchKeyEvent", {"type": "keyUp", **key})

    def _protocol(self, method, params=None):
        return self.driver.execute_cdp_cmd(method, params or {})

    def watch_pages(self, *sources):
        """Runs each source in each page that opens in this tab from now on,
        before its own scripts, as the test's watch rather than a change to
        the browser: a new tab does not get them."""
        for source in sources:
            self._protocol("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def running(self):
        """(type, URL) of each page and worker the browser runs."""
        return [(target["type"], target["url"]) for target in self._protocol("Target.getTargets")["targetInfos"]]

    def bypass_service_worker(self, bypass):
        self._protocol("Network.setBypassServiceWorker", {"bypass": bypass})

    def bypass_page_policy(self):
        """Lets the test's own scripts do what the page's policy forbids."""
        self._protocol("Page.setBypassCSP", {"enabled": True})

    def turn_off_scripts(self):
        self._protocol("Emulation.setScriptExecutionDisabled", {"value": True})

    def empty_http_cache(self):
        self._protocol("Network.clearBrowserCache")

    def app_manifest(self):
        """The manifest Chromium found for the page: url, data and errors."""
        return self._protocol("Page.getAppManifest")

    def installability_errors(self):
        return self._protocol("Page.getInstallabilityErrors")["installabilityErrors"]

    def cached_urls(self, origin):
        """The URL of each request kept in each of origin's caches, by the
        cache's name."""
        return {cache["cacheName"]: [entry["requestURL"] for entry in self._protocol(
                    "CacheStorage.requestEntries", {"cacheId": cache["cacheId"]})["cacheDataEntries"]]
                for cache in self._protocol("CacheStorage.requestCacheNames", {"securityOrigin": origin})["caches"]}

    def accessible_nodes(self, within=None):
        """The accessible tree as Chromium gives it to screen readers:
        role, name, description and properties of each node it exposes;
        with within, a CSS selector, the part of it under that element
        alone, which a long page gives far sooner."""
        if within is None:
            found = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        else:
            element = self.driver.execute_cdp_cmd("Runtime.evaluate", {
                "expression": f"document.querySelector({json.dumps(within)})"})["result"]
            found = self.driver.execute_cdp_cmd("Accessibility.queryAXTree", {"objectId": element["objectId"]})["nodes"]
        nodes = []
        for node in found:
            if node.get("ignored"):
                continue
            value = lambda key: (node.get(key) or {}).get("value")
            nodes.append({
                "role": value("role"), "name": value("name"), "description": value("description"),
                **{p["name"]: p["value"].get("value") for p in node.get("properties", [])},
            })
        return nodes

    def console_problems(self):
        """The console's errors and warnings since the last call."""
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] in ("SEVERE", "WARNING")]

    def _logged(self, method):
        """The parameters of each message of method in Chromium's
        performance log since the last look."""
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == method:
                yield message["params"]

    def _requests(self, asked_by):
        """The URL of every request in Chromium's network log since the last
        look, made by a document that asked_by takes."""
        for request in self._logged("Network.requestWillBeSent"):
            if asked_by(request.get("documentURL", "")):
                yield request["request"]["url"]

    def watch_paint(self):
        """From now on, this tab notes the moment each of its pages first
        paints, for first_contentful_paint."""
        self._protocol("Page.setLifecycleEventsEnabled", {"enabled": True})
        self._protocol("Performance.enable", {"timeDomain": "timeTicks"})

    def first_contentful_paint(self):
        """When the tab's page first painted, from the start of its
        navigation, in ms, as Chromium's own tools have it: the Paint Timing
        entry that a page reads is rounded up to 4 ms."""
        page = self._protocol("Page.getFrameTree")["frameTree"]["frame"]
        paints = []

        def painted():
            paints.extend(event["timestamp"] for event in self._logged("Page.lifecycleEvent")
                          if event["name"] == "firstContentfulPaint"
                          and (event["frameId"], event["loaderId"]) == (page["id"], page["loaderId"]))
            return paints

        self.wait_for("the page's first contentful paint", painted, timeout=30)
        metrics = {metric["name"]: metric["value"] for metric in self._protocol("Performance.getMetrics")["metrics"]}
        return (paints[0] - metrics["NavigationStart"]) * 1000

    def requests_from(self, origin):
        """Every URL that any page or worker from origin asked for."""
        return list(self._requests(lambda document: document.startswith(origin)))

    def requests_of(self, document):
        """Every URL that the document asked for, data: ones aside, itself
        included."""
        return [url for url in self._requests(lambda asker: asker == document) if not url.startswith("data:")]


@contextlib.contextmanager
def chromium(extra_arguments=(), preferences=None):
    """A Chromium of its own, stopped with its driver however the test ends."""
    with tempfile.TemporaryDirectory(prefix="velbrask-chromium-") as profile:
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in [*CHROMIUM_ARGUMENTS, f"--user-data-dir={profile}/profile", *extra_arguments]:
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        if preferences:
            options.add_experimental_option("prefs", preferences)
        service = Service("/usr/bin/chromedriver", service_args=[f"--log-path={profile}/chromedriver.log"],
                          env={"HOME": profile, "PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"})
        driver = webdriver.Chrome(service=service, options=options)
        try:
            # A page that hangs fails its test, saying so, well within its time.
            driver.set_page_load_timeout(60)
            yield Browser(driver)
        finally:
            driver.quit()
