#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""page_load.py PAGE SITE_FOLDER PLAIN_PAGE [LOADS]: how soon the page is of
use, and how fast it answers, against a plain page that holds the report in
a text box and runs no script. Twice: the one file, opened from disk beside
the plain page from disk; and the site on its first visit, served from
127.0.0.1 beside the plain page served by the same host, each load with the
host's storage, worker and HTTP cache forgotten.

Each load is in a new tab of one headless Chromium, a phone's screen, the
two pages in turn (page, plain, plain, page, ...), after a load of each that
is not counted, LOADS loads each (DEFAULT_LOADS if not given). Each moment
is printed as its median with the lowest and highest beside it, in
milliseconds:
- as loaded, with nothing pressed: the first contentful paint, as
  Chromium's own tools have it (the Paint Timing entry that a page reads
  is rounded up to 4 ms, an eighth of the plain page's first paint, which
  moves a median by whole steps), the load event, and for the page the
  moment its schedule is ready (Calc usable, the `velbrask-ready` mark;
  the plain page shows the report at its first paint);
- with the processor four times slower, as a phone's (Lighthouse's mobile
  profile): the total blocking time (each task's part past 50 ms, from the
  first paint until the page is quiet), the longest of the page's tasks,
  and on the page the time from a real press of Calc, a later press, and
  Enter on a typed date, to the frame that shows the result (the Event
  Timing API's duration; "<16" where the frame came sooner than it notes).

After each table, which of the goals (GOALS) its medians keep."""

import pathlib
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from selenium.webdriver.common.keys import Keys  # noqa: E402

from page_browser import chromium  # noqa: E402
from static_host import Host  # noqa: E402

# Run before each page: notes its long tasks, and its input events' time to
# the next frame.
WATCH = """
window.benchLongTasks = [];
new PerformanceObserver(list => benchLongTasks.push(...list.getEntries().map(
    entry => [entry.startTime, entry.duration]))).observe({type: 'longtask', buffered: true});
window.benchEvents = [];
new PerformanceObserver(list => benchEvents.push(...list.getEntries().map(
    entry => [entry.startTime, entry.duration]))).observe({type: 'event', durationThreshold: 16, buffered: true});"""
# The moments of a load, once it has them all: for the page, its schedule
# ready and its calendar drawn.
MOMENTS = """
const navigation = performance.getEntriesByType('navigation')[0];
const paint = performance.getEntriesByName('first-contentful-paint')[0];
const ready = performance.getEntriesByName('velbrask-ready')[0];
const drawn = performance.getEntriesByName('velbrask-calendar')[0];
const scripted = document.getElementById('btnCalc') !== null;
if (!(navigation.loadEventEnd > 0 && paint && (!scripted || (ready && drawn)))) return null;
const tasks = benchLongTasks.filter(([start]) => start >= paint.startTime);
return {load: navigation.loadEventStart, ready: ready ? ready.startTime : null,
        blocking: tasks.reduce((sum, [, duration]) => sum + Math.max(0, duration - 50), 0),
        longest: Math.max(0, ...tasks.map(([, duration]) => duration)),
        lastTask: Math.max(0, ...benchLongTasks.map(([start, duration]) => start + duration))};"""
# A first paint lands anywhere in a frame of 16.7 ms: over 15 loads the
# ratio of two medians still moved by 0.2 from run to run.
DEFAULT_LOADS = 30
# Quiet: no long task has ended for this long.
QUIET_MS = 1000
# The Event Timing API notes no event that took less.
EVENT_FLOOR_MS = 16
PHONE = (360, 740, 3, True)
SLOWER = 4
# goal | whether the medians keep it
GOALS = [
    (f"at {SLOWER} × slower, the total blocking time within 50 ms of the plain page's",
     lambda medians: medians["blocking", SLOWER] <= medians["blocking", SLOWER, "plain"] + 50),
    (f"at {SLOWER} × slower, each press painted within 100 ms",
     lambda medians: max(medians[name] for name in ("press", "later press", "question")) <= 100),
    ("as loaded, the first contentful paint within 1.25 × the plain page's",
     lambda medians: medians["paint", 1] <= 1.25 * medians["paint", 1, "plain"]),
    ("as loaded, the load event within 1.5 × the plain page's",
     lambda medians: medians["load", 1] <= 1.5 * medians["load", 1, "plain"]),
]


def load(browser, address, slower, origin):
    if origin:
        browser.forget(origin)
    else:
        browser.new_tab()
    browser.set_screen(*PHONE)
    browser.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slower})
    browser.run_before_pages(WATCH)
    browser.watch_paint()
    browser.open(address)
    browser.wait_for(f"{address} to finish loading", lambda: browser.js(MOMENTS), timeout=60)
    # Until no task has been long for a while, so that none is missed.
    browser.wait_for(f"{address} to be quiet", lambda: (
        browser.js("return performance.now()") - browser.js(MOMENTS)["lastTask"] > QUIET_MS), timeout=60)
    moments = browser.js(MOMENTS)
    # Only the loads at full speed count their first paint.
    if slower == 1:
        moments["paint"] = browser.first_contentful_paint()
    return moments


def press_times(browser):
    """Time to the next frame of a first and a later press of Calc, and of
    Enter on a typed date: the longest of the events that each made, and
    not those of the typing before it, which may be noted late."""
    def longest(action):
        began = browser.js("return performance.now()")
        action()
        # The entries are noted once the frame is shown: some time after
        # the frame after the next.
        browser.js("return new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")
        time.sleep(0.2)
        return max((duration for start, duration in browser.js("return benchEvents") if start >= began), default=0)

    calc = browser.driver.find_element("id", "btnCalc")
    first = longest(calc.click)
    later = longest(calc.click)
    field = browser.driver.find_element("id", "today")
    field.send_keys("16.03.3305")
    question = longest(lambda: field.send_keys(Keys.ENTER))
    return {"press": first, "later press": later, "question": question}


def spread(values, floor=0):
    """The median and the lowest and highest, as text, and the median;
    below floor, a value is shown as "<floor"."""
    values = list(values)
    median = statistics.median(values)
    shown = lambda value: f"{value:6.1f}" if value >= floor else f"{'<' + str(floor):>6}"
    return f"{shown(median)} [{shown(min(values))}–{shown(max(values))}]", median


def run(browser, title, page, plain, origin, loads):
    # Page, plain, plain, page, ...: neither always goes first.
    order = [(page, plain), (plain, page)]
    medians = {}
    for slower in (1, SLOWER):
        for warm in (page, plain):
            load(browser, warm, slower, origin)
        taken = {page: [], plain: []}
        pressed = []
        for turn in range(loads):
            for opened in order[turn % 2]:
                taken[opened].append(load(browser, opened, slower, origin))
                if slower > 1 and opened == page:
                    pressed.append(press_times(browser))
        pace = "as loaded" if slower == 1 else f"the processor {slower} × slower"
        print(f"{title}, {pace}: median [lowest–highest] of {loads} loads each, in ms")
        print(f"  {'':26} | {'the page':22} | the plain page")
        moments = [("paint", "first contentful paint"), ("load", "load event"), ("ready", "Calc usable")]
        if slower > 1:
            moments = [("blocking", "total blocking time"), ("longest", "longest task")]
        for moment, name in moments:
            ours, medians[moment, slower] = spread(load[moment] for load in taken[page])
            theirs = "at its first paint"
            if moment != "ready":
                theirs, medians[moment, slower, "plain"] = spread(load[moment] for load in taken[plain])
            print(f"  {name:26} | {ours:22} | {theirs}")
        for name in ("press", "later press", "question"):
            if pressed:
                ours, medians[name] = spread((times[name] for times in pressed), EVENT_FLOOR_MS)
                print(f"  {name + ' to its frame':26} | {ours:22} |")
    missed = [goal for goal, kept in GOALS if not kept(medians)]
    print("  goals: " + ("all met" if not missed else "missed: " + "; ".join(missed)))
    print()


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit("usage: page_load.py PAGE SITE_FOLDER PLAIN_PAGE [LOADS]")
    page, site, plain = (pathlib.Path(name).resolve() for name in sys.argv[1:4])
    loads = int(sys.argv[4]) if len(sys.argv) == 5 else DEFAULT_LOADS
    with tempfile.TemporaryDirectory(prefix="velbrask-bench-") as work, chromium() as browser:
        shutil.copytree(site, pathlib.Path(work) / "site")
        host = Host(pathlib.Path(work), pages={"/plain.html": plain.read_text(encoding="utf-8")})
        host.start()
        try:
            origin = f"http://127.0.0.1:{host.port}"
            run(browser, "The one file", page.as_uri(), plain.as_uri(), None, loads)
            run(browser, "The site, first visit", f"{origin}/site/", f"{origin}/plain.html", origin, loads)
        finally:
            host.stop()


if __name__ == "__main__":
    main()
