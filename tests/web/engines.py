# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""The browser engines the page is tested in, and what each one's driver
lets a test see or do beyond the page's own script. A check that needs
what an engine's driver cannot give is not made in it; the test says so
once."""

import dataclasses
from typing import Callable

from firefox_browser import firefox
from page_browser import chromium
from webkit_browser import webkit


def said(text):
    return dataclasses.field(metadata={"said": text})


@dataclasses.dataclass(frozen=True)
class Engine:
    # start(colour_scheme, without_wasm): a context manager that gives the
    # browser, the scheme set where it cannot be switched on an open page.
    start: Callable
    accessible_tree: bool = said("the accessible tree")
    console: bool = said("the console")
    request_log: bool = said("the requests a page makes")
    font_size: bool = said("the browser's font size")
    colour_scheme_switch: bool = said("a colour scheme switched on an open page")
    colour_scheme: bool = said("the colour scheme")
    keys_press_buttons: bool = said("keys that press a button")
    app_manifest: bool = said("the app's manifest")
    # WebAssembly turned off in the engine where its start can, else by a
    # script before the page's own.
    wasm_off_at_start: bool = False

    def lacks(self):
        return [field.metadata["said"] for field in dataclasses.fields(self)
                if "said" in field.metadata and not getattr(self, field.name)]


ENGINES = {
    "chromium": Engine(start=lambda scheme="light", without_wasm=False: chromium(),
                       accessible_tree=True, console=True, request_log=True, font_size=True,
                       colour_scheme_switch=True, colour_scheme=True, keys_press_buttons=True, app_manifest=True),
    # Its WebDriver BiDi keys reach a button but never press it.
    "firefox": Engine(start=lambda scheme="light", without_wasm=False: firefox(scheme),
                      accessible_tree=False, console=True, request_log=False, font_size=False,
                      colour_scheme_switch=False, colour_scheme=True, keys_press_buttons=False, app_manifest=False),
    "webkit": Engine(start=lambda scheme="light", without_wasm=False: webkit(without_wasm=without_wasm),
                     accessible_tree=False, console=False, request_log=False, font_size=False,
                     colour_scheme_switch=False, colour_scheme=False, keys_press_buttons=True,
                     app_manifest=False, wasm_off_at_start=True),
}


def can(browser, what):
    """Whether browser's driver gives what, a field of Engine."""
    return getattr(ENGINES[browser.engine], what)


def say_what_is_not_checked(engine_name, where=""):
    lacking = ENGINES[engine_name].lacks()
    if lacking:
        print(f"{engine_name}{where}: not checked, as its driver gives no test {', '.join(lacking)}")
