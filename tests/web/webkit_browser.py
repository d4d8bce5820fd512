# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""Debian's WebKitGTK, Safari's engine: its MiniBrowser, driven by WebKit's
own WebDriver (webkit2gtk-driver), on a virtual display of its own. It
answers page_browser's calls that WebDriver can; those that only Chromium's
DevTools can answer fail loudly."""

import contextlib
import inspect
import os
import select
import subprocess
import tempfile

from selenium import webdriver
from selenium.webdriver.webkitgtk.options import Options
from selenium.webdriver.webkitgtk.service import Service

from page_browser import Browser

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
WEBDRIVER = "/usr/bin/WebKitWebDriver"
# The browser's toolbar, which the test never uses, would keep its window
# wider than a phone.
GTK_CSS = "* { min-width: 0; min-height: 0; margin: 0; padding: 0; font-size: 1px; }\n"
# Seconds to wait for a helper (the display, the bus) to start or end.
HELPER_TIMEOUT = 20
# A session bus that starts no service: without one of its own, GLib
# launches one for the display, which starts the desktop's portals, and
# they outlive the test with a file system mounted in its folder.
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={path}</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class WebKitBrowser(Browser):
    engine = "webkit"

    def set_screen(self, width, height, scale=1, mobile=False):
        """The page's viewport at width × height: the window, with the
        toolbar's height added. The toolbar is measured once the window has
        its new size: a window growing from a phone's takes a while."""
        self.driver.set_window_size(width, height)
        self.wait_for(f"a {width} × {height} window",
                      lambda: self.js("return [outerWidth, outerHeight, innerWidth]") == [width, height, width])
        toolbar = self.js("return outerHeight - innerHeight")
        self.driver.set_window_size(width, height + toolbar)
        self.wait_for(f"a {width} × {height} viewport",
                      lambda: self.js("return [innerWidth, innerHeight]") == [width, height])

    def type_into(self, element_id, text):
        """As page_browser's; WebKit's driver refuses to type no text, which
        a tap on the field stands for."""
        if text:
            super().type_into(element_id, text)
        else:
            self.click(element_id)

    def console_problems(self):
        raise NotImplementedError("WebKitGTK's WebDriver gives no console log")


def _start_display(folder):
    """Xvfb on a free display number, which it names once it takes
    connections, or closes the pipe unnamed."""
    reading, writing = os.pipe()
    log = os.path.join(folder, "xvfb.log")
    with open(log, "w", encoding="utf-8") as errors:
        display = subprocess.Popen(
            # A display whose last client leaves would reset, refusing the next.
            ["Xvfb", "-displayfd", str(writing), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(writing,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=errors,
            start_new_session=True)
    os.close(writing)
    with os.fdopen(reading) as names:
        ready, _, _ = select.select([names], [], [], HELPER_TIMEOUT)
        number = names.readline().strip() if ready else ""
    if not number:
        _stop(display)
        with open(log, encoding="utf-8") as errors:
            raise RuntimeError("Xvfb did not start: " + errors.read()[-2000:])
    return display, ":" + number


def _start_session_bus(folder, runtime):
    """dbus-daemon, which names its address once it listens. What it says
    goes to a log beside its config, named if it does not start: started
    outside a session, it always warns that it cannot raise its file
    limit."""
    config = os.path.join(folder, "session-bus.conf")
    log = os.path.join(folder, "session-bus.log")
    with open(config, "w", encoding="utf-8") as file:
        file.write(BUS_CONFIG.format(path=os.path.join(runtime, "bus")))
    with open(log, "w", encoding="utf-8") as said:
        bus = subprocess.Popen(["dbus-daemon", f"--config-file={config}", "--nofork", "--print-address=1"],
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=said, text=True,
                               start_new_session=True)
    ready, _, _ = select.select([bus.stdout], [], [], HELPER_TIMEOUT)
    address = bus.stdout.readline().strip() if ready else ""
    if not address:
        _stop(bus)
        with open(log, encoding="utf-8") as said:
            raise RuntimeError(f"the session bus did not start: {said.read().strip()}")
    return bus, address


def _stop(process):
    process.terminate()
    try:
        process.wait(HELPER_TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    if process.stdout:
        process.stdout.close()


def _start_driver(options, log):
    """WebKit's driver, through Debian 12's Selenium (4.8), which takes its
    path itself, or Debian 13's, which takes a service."""
    if "service" not in inspect.signature(webdriver.WebKitGTK.__init__).parameters:
        return webdriver.WebKitGTK(executable_path=WEBDRIVER, options=options, service_log_path=log)
    return webdriver.WebKitGTK(options=options, service=Service(executable_path=WEBDRIVER, log_output=log))


@contextlib.contextmanager
def webkit(without_wasm=False):
    """A WebKitGTK of its own, with WebAssembly turned off as Safari's
    Lockdown Mode has it where asked, stopped however the test ends."""
    with tempfile.TemporaryDirectory(prefix="velbrask-webkit-") as home:
        os.makedirs(os.path.join(home, ".config", "gtk-3.0"))
        with open(os.path.join(home, ".config", "gtk-3.0", "gtk.css"), "w", encoding="utf-8") as css:
            css.write(GTK_CSS)
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        display, name = _start_display(home)
        try:
            bus, address = _start_session_bus(home, runtime)
        except RuntimeError:
            _stop(display)
            raise
        # The driver starts the browser with its own environment.
        saved = dict(os.environ)
        os.environ.clear()
        os.environ.update({"HOME": home, "PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8", "DISPLAY": name,
                           "XDG_RUNTIME_DIR": runtime, "DBUS_SESSION_BUS_ADDRESS": address, "NO_AT_BRIDGE": "1",
                           "TMPDIR": home})
        if without_wasm:
            os.environ["JSC_useWasm"] = "false"
        driver = None
        try:
            options = Options()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            driver = _start_driver(options, os.path.join(home, "webdriver.log"))
            os.environ.clear()
            os.environ.update(saved)
            yield WebKitBrowser(driver)
        finally:
            os.environ.clear()
            os.environ.update(saved)
            if driver:
                driver.quit()
            _stop(bus)
            _stop(display)
