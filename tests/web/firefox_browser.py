# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""Debian's Firefox ESR, headless, in a profile of its own, driven through
its own WebDriver BiDi endpoint: the page as a player's Firefox shows it.
It answers the same calls as page_browser's Chromium, but those only
Chromium's DevTools can answer."""

import contextlib
import json
import os
import re
import subprocess
import tempfile
import threading
import time

import websocket

from engine_browser import EngineBrowser

# A colour scheme is Firefox's preference, read at its start.
COLOUR_SCHEMES = {"dark": 0, "light": 1}
START_TIMEOUT = 60
COMMAND_TIMEOUT = 60


class BiDiError(RuntimeError):
    pass


def _value(remote):
    """A BiDi remote value as Python's."""
    kind, value = remote["type"], remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number" and isinstance(value, str):
        return float(value.replace("Infinity", "inf"))
    if kind == "array":
        return [_value(item) for item in value]
    if kind == "object":
        return {key if isinstance(key, str) else _value(key): _value(item) for key, item in value}
    if kind in ("string", "number", "boolean"):
        return value
    return remote


class FirefoxBrowser(EngineBrowser):
    engine = "firefox"

    def __init__(self, connection, colour_scheme):
        self._connection = connection
        self._events = []
        self._next_id = 0
        self.colour_scheme = colour_scheme
        self._command("session.new", {"capabilities": {}})
        self._command("session.subscribe", {"events": ["log.entryAdded"]})
        self.context = self._command("browsingContext.getTree", {})["contexts"][0]["context"]

    def _command(self, method, params):
        self._next_id += 1
        ask = self._next_id
        self._connection.send(json.dumps({"id": ask, "method": method, "params": params}))
        deadline = time.monotonic() + COMMAND_TIMEOUT
        while time.monotonic() < deadline:
            message = json.loads(self._connection.recv())
            if message.get("type") == "event":
                self._events.append(message)
            elif message.get("id") == ask:
                if message.get("type") == "error":
                    raise BiDiError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]
        raise BiDiError(f"{method}: no answer in {COMMAND_TIMEOUT} s")

    def open(self, url):
        self._command("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def reload(self):
        self._command("browsingContext.reload", {"context": self.context, "wait": "complete"})

    def run_before_pages(self, source):
        """Runs source in each page that opens from now on, before its own
        scripts."""
        self._command("script.addPreloadScript", {"functionDeclaration": f"() => {{ {source}\n}}"})

    def set_screen(self, width, height, scale=1, mobile=False):
        """A desktop Firefox has no phone's layout viewport: the page's
        width is the window's, as a phone's is with the page's viewport."""
        self._command("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height}, "devicePixelRatio": scale})

    def set_colour_scheme(self, scheme):
        if scheme != self.colour_scheme:
            raise BiDiError(f"this Firefox started {self.colour_scheme}; start another for {scheme}")

    def js(self, script, *arguments):
        """A function body, as WebDriver's execute script takes: its
        arguments in arguments[], its promise awaited."""
        result = self._command("script.callFunction", {
            "functionDeclaration": f"async function() {{ {script}\n }}",
            "arguments": [_argument(argument) for argument in arguments],
            "target": {"context": self.context}, "awaitPromise": True, "resultOwnership": "none"})
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise BiDiError(f"script failed: {details.get('text')}")
        return _value(result["result"])

    def keys(self, *keys):
        """Real key presses, to whatever has the focus."""
        actions = []
        for key in "".join(keys):
            actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        self._command("input.performActions", {"context": self.context, "actions": [
            {"type": "key", "id": "keyboard", "actions": actions}]})

    def click(self, element_id):
        """A real click at the element's middle, brought into sight first as
        WebDriver's click does."""
        node = self._command("script.callFunction", {
            "functionDeclaration": "function(id) { const element = document.getElementById(id);"
                                   " element.scrollIntoView({block: 'nearest'}); return element; }",
            "arguments": [{"type": "string", "value": element_id}],
            "target": {"context": self.context}, "awaitPromise": False})["result"]
        self._command("input.performActions", {"context": self.context, "actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
                {"type": "pointerMove", "x": 0, "y": 0, "origin": {"type": "element", "element": {
                    "sharedId": node["sharedId"]}}},
                {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}]})

    def type_into(self, element_id, text):
        """Focuses the field and types text at its end, with real keys. The
        focus is given, not clicked: a click can land beside a field that a
        long page has just scrolled."""
        before = self.js("const field = document.getElementById(arguments[0]); field.focus();"
                         "field.setSelectionRange(field.value.length, field.value.length); return field.value",
                         element_id)
        self.keys(text)
        typed = self.js("return document.getElementById(arguments[0]).value", element_id)
        if typed != before + text:
            raise BiDiError(f"typed {text!r} into {element_id}, which holds {typed!r}")

    def console_problems(self):
        """The console's errors and warnings since the last call."""
        self._command("session.status", {})
        problems = [event["params"].get("text") for event in self._events
                    if event["method"] == "log.entryAdded" and event["params"].get("level") in ("error", "warn")]
        self._events.clear()
        return problems



def _argument(value):
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if value is None:
        return {"type": "null"}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [_argument(item) for item in value]}
    return {"type": "string", "value": str(value)}


@contextlib.contextmanager
def firefox(colour_scheme="light"):
    """A Firefox of its own, stopped however the test ends."""
    with tempfile.TemporaryDirectory(prefix="velbrask-firefox-") as home:
        profile = os.path.join(home, "profile")
        os.mkdir(profile)
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
            prefs.write(f'user_pref("layout.css.prefers-color-scheme.content-override", '
                        f'{COLOUR_SCHEMES[colour_scheme]});\n')
            # A headless window never has the system's focus: without this,
            # keys reach a button, but Enter and Space do not press it.
            prefs.write('user_pref("focusmanager.testmode", true);\n')
        environment = {"HOME": home, "PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8", "MOZ_HEADLESS": "1",
                       "TMPDIR": home}
        process = subprocess.Popen(
            ["/usr/bin/firefox-esr", "--headless", "--no-remote", "--profile", profile,
             "--remote-debugging-port", "0", "--width", "1280", "--height", "800", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=environment,
            text=True, start_new_session=True)
        log = []
        endpoint = threading.Event()

        def read_log():
            for line in process.stderr:
                log.append(line)
                if "WebDriver BiDi listening on" in line:
                    endpoint.set()

        threading.Thread(target=read_log, daemon=True).start()
        connection = None
        try:
            if not endpoint.wait(START_TIMEOUT):
                raise BiDiError(f"Firefox gave no WebDriver BiDi endpoint in {START_TIMEOUT} s: {''.join(log)[-2000:]}")
            address = re.search(r"ws://[\d.:]+", "".join(log)).group(0)
            # Firefox refuses a connection that names an origin.
            connection = websocket.create_connection(address + "/session", timeout=COMMAND_TIMEOUT,
                                                     suppress_origin=True)
            yield FirefoxBrowser(connection, colour_scheme)
        finally:
            if connection:
                with contextlib.suppress(Exception):
                    connection.send(json.dumps({"id": 0, "method": "browser.close", "params": {}}))
                connection.close()
            with contextlib.suppress(subprocess.TimeoutExpired):
                process.wait(10)
            # Its content processes too, whether or not it closed.
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, 9)
            process.wait()

