#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""page_load.py PAGE PLAIN_PAGE [LOADS]: how soon the page is of use, against
a plain page that holds the report in a text box and runs no script. Both
are loaded LOADS times (15 if not given) in one headless Chromium, in turn,
from disk; prints the median of each moment, in milliseconds from the start
of the load, and the page's against the plain page's:
- first contentful paint;
- the load event;
- Calc usable: for the page, the first moment at which a press of Calc,
  made every millisecond from DOMContentLoaded on, has filled the box; for
  the plain page, which needs no press, its load event."""

import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from page_browser import chromium  # noqa: E402

# Run before each page: presses Calc every millisecond from DOMContentLoaded
# until the box holds text, and notes when.
PRESS_UNTIL_FILLED = """
document.addEventListener('DOMContentLoaded', () => {
    const box = document.getElementById('memYear');
    const button = document.getElementById('btnCalc');
    const timer = setInterval(() => {
        if (box.value !== '') {
            clearInterval(timer);
            window.velbraskFilled = performance.now();
        } else if (button) {
            button.click();
        }
    }, 1);
});"""
MOMENTS = """
const navigation = performance.getEntriesByType('navigation')[0];
const paint = performance.getEntriesByName('first-contentful-paint')[0];
return navigation.loadEventStart > 0 && paint && window.velbraskFilled !== undefined
    ? {paint: paint.startTime, load: navigation.loadEventStart, filled: window.velbraskFilled}
    : null;"""


def measure(browser, page):
    browser.open("about:blank")
    browser.open(page.as_uri())
    browser.wait_for(f"the moments of {page.name}", lambda: browser.js(MOMENTS))
    return browser.js(MOMENTS)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: page_load.py PAGE PLAIN_PAGE [LOADS]")
    page, plain = (pathlib.Path(name).resolve() for name in sys.argv[1:3])
    loads = int(sys.argv[3]) if len(sys.argv) == 4 else 15
    taken = {page: [], plain: []}
    with chromium() as browser:
        browser.run_before_pages(PRESS_UNTIL_FILLED)
        measure(browser, page)  # the browser's own first start is nobody's
        for _ in range(loads):
            for opened in (page, plain):
                taken[opened].append(measure(browser, opened))
    median = {opened: {moment: statistics.median(load[moment] for load in loads_taken)
                       for moment in ("paint", "load", "filled")}
              for opened, loads_taken in taken.items()}
    # The plain page is usable once loaded.
    median[plain]["filled"] = median[plain]["load"]
    print(f"medians of {loads} loads each, in ms | {page.name} | the plain page | the page against it")
    for moment, name in (("paint", "first contentful paint"), ("load", "load event"), ("filled", "Calc usable")):
        mine, theirs = median[page][moment], median[plain][moment]
        # Calc usable is set against the plain page's load event.
        print(f"{name:24} | {mine:8.1f} | {theirs:8.1f} | {mine / theirs:5.2f} ×")


if __name__ == "__main__":
    main()
