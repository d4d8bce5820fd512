# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""check_page.py CASE PAGE EXPECTED_REPORT: the page as a player meets it
on a phone and a desktop, in one engine (CASE chromium, firefox or
webkit); and in Chromium from a static host (served); and in Chromium,
Firefox and WebKit with WebAssembly off, and in browsers that cannot run
it (without)."""

import pathlib
import re
import shutil
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from engines import ENGINES, can, say_what_is_not_checked
from page_browser import chromium
from static_host import Host

LABEL = "Даты когда суб-модем можно купить на пиратской базе:"
CALC_DESCRIPTION = "Показывает даты, когда на пиратской базе можно купить суб-модем"
DATE_LABEL = "Ваша дата в игре:"

# width, height, device pixel ratio, whether a phone
SCREENS = {
    "phone": (360, 740, 3, True),
    "desktop": (1280, 800, 1, False),
}
# Where a question and its answer must be in sight: the screens of a phone,
# one with an on-screen keyboard open (360 × 400 left to the page), a narrow
# window beside the game, and a desktop's
REPLY_SCREENS = {
    "phone": [(360, 740), (320, 568), (360, 400)],
    "desktop": [(500, 500), (1280, 800)],
}
# The date field's properties, as a phone's keyboard and a player read them
FIELD_PROPERTIES = [
    ("inputMode", "decimal"),
    ("placeholder", "дд.мм.гггг"),
    ("enterKeyHint", "go"),
    ("maxLength", 40),
]

# What a player types | how they ask | the answer, or the reason it is refused
NEXT_SALE_ROWS = [
    ("16.03.3305", "enter", "На 16.03.3305: ближайшая продажа суб-модема — 12.06.3305, через 88 дней; "
     "затем 18.06.3305, через 94 дня, и 19.06.3305, через 95 дней.", ""),
    ("18.06.3305", "click", "На 18.06.3305: суб-модем продаётся в этот же день; "
     "затем 19.06.3305, через 1 день, и 08.08.3305, через 51 день.", ""),
    (" 9.1.3310 ", "enter", "На 09.01.3310: начиная с 17.02.3310, через 39 дней, суб-модем продаётся каждый день.", ""),
    # What a Russian numeric keypad types.
    ("01,01,3309", "enter", "На 01.01.3309: ближайшая продажа суб-модема — 24.01.3309, через 23 дня; "
     "затем 27.01.3309, через 26 дней, и 29.03.3309, через 87 дней.", ""),
    # A refusal clears the last answer: only its reason is there to hear.
    ("31.04.3305", "enter", "", "В апреле 30 дней."),
    ("", "click", "", "Введите дату в игре: дд.мм.гггг."),
    ("20.02.3308", "click", "На 20.02.3308: ближайшая продажа суб-модема — 19.03.3308, через 28 дней; "
     "затем 16.04.3308, через 56 дней, и 16.05.3308, через 86 дней.", ""),
    ("16/03/3305", "click", "", "Число, месяц и год разделяются точками, например 16.03.3305."),
    ("16.03.305", "click", "", "Дата пишется как дд.мм.гггг, например 16.03.3305."),
]
# A date answered, and one refused with its reason, for a check that needs
# either state: wherever they stand in the table.
ANSWERED = next((typed, answer) for typed, _, answer, _ in NEXT_SALE_ROWS if answer)
REFUSED = next((typed, reason) for typed, _, _, reason in NEXT_SALE_ROWS if typed and reason)
# Run before the page: a browser with WebAssembly turned off.
WITHOUT_WASM = "delete globalThis.WebAssembly;"

failures = []
# The engine and screen that the checks being made are on, for a failure's
# message.
where = ""


def check(condition, what):
    if not condition:
        what = f"{where}: {what}" if where else what
        failures.append(what)
        print(f"FAIL: {what}", file=sys.stderr)


def contrast_ratios(browser):
    """WCAG contrast of each text against what it is drawn on."""
    return browser.js("""
        const rgb = colour => colour.match(/[\\d.]+/g).map(Number);
        const luminance = colour => {
            const [r, g, b] = rgb(colour).slice(0, 3).map(c => {
                c /= 255;
                return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
            });
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const background = element => {
            for (; element; element = element.parentElement) {
                const colour = getComputedStyle(element).backgroundColor;
                if (rgb(colour)[3] !== 0) return colour;
            }
            return 'rgb(255, 255, 255)';
        };
        const ratio = (text, ground) => {
            const [light, dark] = [luminance(text), luminance(ground)].sort((a, b) => b - a);
            return (light + 0.05) / (dark + 0.05);
        };
        const ratios = {page: luminance(getComputedStyle(document.body).backgroundColor)};
        for (const element of document.querySelectorAll('h1, button, label, textarea, input, p:not([hidden])')) {
            if (element.getClientRects().length === 0) continue;
            ratios[element.id || `${element.tagName}.${element.className}:${element.textContent.slice(0, 20)}`] =
                ratio(getComputedStyle(element).color, background(element));
        }
        const field = document.getElementById('today');
        ratios['today::placeholder'] = ratio(getComputedStyle(field, '::placeholder').color, background(field));
        return ratios;
    """)


def no_sideways_scrolling(browser):
    return browser.js("return document.documentElement.scrollWidth <= window.innerWidth")


def text_of(browser, id):
    return browser.js("return document.getElementById(arguments[0]).textContent", id)


def finish(what):
    """Ends the test: failed, with how many checks did, or passed."""
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")
    print(f"{what}: every check passed")


def field_text(browser):
    return browser.js("return document.getElementById('today').value")


def box_text(browser):
    return browser.js("return document.getElementById('memYear').value")


def focused(browser):
    return browser.js("return document.activeElement.id")


def check_report_presses(browser, report):
    check(box_text(browser) == "", "the box is empty before the first press")
    presses = [("a click", lambda: browser.click("btnCalc"))]
    if can(browser, "keys_press_buttons"):
        presses += [("Enter", lambda: browser.keys(Keys.ENTER)), ("Space", lambda: browser.keys(Keys.SPACE))]
    for name, press in presses:
        browser.js("document.getElementById('memYear').value = ''")
        press()
        browser.wait_for(f"the report in the box after {name}", lambda: box_text(browser) != "")
        check(box_text(browser) == report, f"after {name} the box holds the report: {box_text(browser)[:80]!r}")
    for _ in range(3):
        browser.click("btnCalc")
    check(box_text(browser) == report, "after more presses the box still holds one copy of the report")
    check(no_sideways_scrolling(browser), "the report needs no sideways scrolling")

    # Tab: Calc, then the box, which takes no typing; the question comes
    # before them.
    browser.keys(Keys.TAB)
    check(focused(browser) == "memYear", "Tab moves from Calc to the box")
    browser.keys("x", Keys.BACK_SPACE, Keys.DELETE)
    check(box_text(browser) == report, "typing into the box changes nothing")
    browser.js("document.getElementById('today').focus()")
    order = []
    for _ in range(3):
        browser.keys(Keys.TAB)
        order.append(focused(browser))
    check(order == ["btnNext", "btnCalc", "memYear"], f"Tab goes from the date field to its button, Calc, the box: {order}")


def check_next_sale(browser, report):
    for typed, how, answer, problem in NEXT_SALE_ROWS:
        browser.js("document.getElementById('today').value = ''; document.getElementById('todayProblem').textContent = '?'")
        browser.type_into("today", typed)
        if how == "enter":
            browser.keys(Keys.ENTER)
        else:
            browser.click("btnNext")
        browser.wait_for(f"the reply to {typed!r}", lambda: text_of(browser, "todayProblem") != "?")
        check(text_of(browser, "answer") == answer, f"{typed!r} answers {answer!r}, not {text_of(browser, 'answer')!r}")
        check(text_of(browser, "todayProblem") == problem,
              f"{typed!r} gives the reason {problem!r}, not {text_of(browser, 'todayProblem')!r}")
        invalid = browser.js("return document.getElementById('today').getAttribute('aria-invalid')")
        check(invalid == ("true" if problem else None), f"{typed!r} marks the field invalid: {invalid!r}")
        check(field_text(browser) == typed, f"{typed!r} stays in the field: {field_text(browser)!r}")
        check(box_text(browser) == report, f"{typed!r} leaves the report in the box")


def check_accessible_tree(browser):
    reason = ask_refused(browser)
    nodes = browser.accessible_nodes()
    named = lambda role, name: [n for n in nodes if n["role"] == role and n["name"] == name]
    box = named("textbox", LABEL)
    check(len(box) == 1 and box[0].get("readonly") and box[0].get("multiline"),
          f"the box is a read-only multi-line text box named by its label: {box}")
    calc = named("button", "Calc")
    check(len(calc) == 1 and calc[0]["description"] == CALC_DESCRIPTION, f"Calc has its description: {calc}")
    field = named("textbox", DATE_LABEL)
    check(len(field) == 1 and field[0].get("invalid") == "true" and field[0]["description"] == reason,
          f"the date field is labelled, and a refused date is its description: {field}")
    check(named("heading", "Velbrask"), "the page's heading names it")
    # All the page says, to the eye or to a screen reader, is Russian.
    said = [browser.js("return document.body.innerText + ' ' + document.getElementById('today').placeholder")]
    said += [n[key] or "" for n in nodes for key in ("name", "description")]
    latin = set(re.findall(r"[A-Za-z]+", " ".join(said))) - {"Velbrask", "Calc"}
    check(not latin, f"the page's words are Russian but Velbrask and Calc: {sorted(latin)}")
    regions = live_regions(nodes)
    check(regions == EXPECTED_LIVE_REGIONS, f"the answer and the reason are polite live regions: {regions}")


# The reason a date is refused, then the answer.
EXPECTED_LIVE_REGIONS = [("paragraph", "polite"), ("status", "polite")]


def live_regions(nodes):
    """Role and politeness of each live region among a page's accessible
    nodes, in the page's order."""
    return [(n["role"], n["live"]) for n in nodes
            if n.get("live") and n["role"] not in ("StaticText", "InlineTextBox")]


def live_regions_in_markup(browser):
    """The same, read from the page's markup, for a browser that gives no
    accessible tree: an explicit aria-live, or a role's own."""
    return [tuple(region) for region in browser.js("""
        const politeness = {status: 'polite', alert: 'assertive', log: 'polite'};
        return [...document.querySelectorAll('[aria-live], [role]')]
            .filter(element => !element.closest('[hidden]'))
            .map(element => [element.getAttribute('role') || (element.tagName === 'P' ? 'paragraph' : element.tagName),
                             element.getAttribute('aria-live') || politeness[element.getAttribute('role')]])
            .filter(([, live]) => live);""")]


def ask(browser, typed):
    """Types a date in the form dd.mm.yyyy into the field, as a player's tap
    and keys would, asks, and waits for the answer that names it."""
    browser.click("today")
    browser.js("document.getElementById('today').value = ''")
    browser.type_into("today", typed)
    browser.keys(Keys.ENTER)
    named = f"На {typed.strip().replace(',', '.')}:"
    browser.wait_for(f"the answer to {typed!r}", lambda: text_of(browser, "answer").startswith(named))


def ask_refused(browser):
    """Asks about a date that is refused, and gives its reason once shown."""
    typed, reason = REFUSED
    browser.js("document.getElementById('today').value = arguments[0]", typed)
    browser.click("btnNext")
    browser.wait_for(f"the reason {typed!r} is refused", lambda: text_of(browser, "todayProblem") == reason)
    return reason


def ask_from_the_foot(browser, typed):
    """As ask, from the foot of the page, with the field focused but not
    scrolled to: only the page itself can bring the answer into sight."""
    browser.js("""
        const field = document.getElementById('today');
        window.scrollTo(0, document.documentElement.scrollHeight);
        field.value = arguments[0];
        field.focus({preventScroll: true});
    """, typed)
    browser.keys(Keys.ENTER)
    named = f"На {typed}:"
    browser.wait_for(f"the answer to {typed!r}", lambda: text_of(browser, "answer").startswith(named))


def in_sight(browser, element_id):
    """Whether the whole element is inside the visible part of the page."""
    return browser.js("""
        const rect = document.getElementById(arguments[0]).getBoundingClientRect();
        const view = window.visualViewport;
        return rect.height > 0 && rect.top >= -0.5 && rect.bottom <= view.height + 0.5;
    """, element_id)


def scrolled(browser):
    return browser.js("return window.scrollY")


def check_reply_in_view(browser, case, page, scale):
    """The date field is in sight when the page opens, and stays so after
    Calc; after a question, the whole answer is in sight without
    scrolling, the first time and every time; and a kept date answered
    when the page opens scrolls nothing."""
    phone = SCREENS[case][3]
    for width, height in REPLY_SCREENS[case]:
        screen = f"{width} × {height}"
        browser.set_screen(width, height, scale, phone)
        for calc_first in (False, True):
            when = "after Calc" if calc_first else "before Calc"
            browser.open(page.as_uri())
            browser.js("localStorage.clear()")
            wait_until_ready(browser)
            if calc_first:
                browser.click("btnCalc")
                browser.wait_for("the report", lambda: box_text(browser) != "")
                check(scrolled(browser) == 0, f"at {screen} Calc scrolls nothing: {scrolled(browser)}")
            check(in_sight(browser, "today"), f"at {screen} {when}, the date field is in sight")
            for typed in ("16.03.3305", "10.11.3309", "15.03.3305"):
                ask_from_the_foot(browser, typed)
                check(browser.became("the answer in sight", lambda: in_sight(browser, "answer")),
                      f"at {screen} {when}, the answer to {typed!r} is in sight")
        # A larger font puts the answer below the fold of a short screen.
        # Opening may scroll, but only as far as Calc, which has the focus.
        stored = browser.js("return Object.entries(localStorage)")
        for font_size in (16, 24) if can(browser, "font_size") else (16,):
            if font_size != 16:
                browser.set_font_size(font_size)
            opened = []
            for kept in (stored, []):
                browser.js("localStorage.clear(); for (const [key, value] of arguments[0]) localStorage.setItem(key, value)",
                           kept)
                # Opened anew: a reload would put back the scroll it leaves.
                browser.open(page.as_uri())
                # Once the calendar is drawn, the kept date's answer and any scroll it made are there.
                wait_for_calendar(browser)
                check(bool(kept) == (text_of(browser, "answer") != ""), f"a kept date is answered: {kept}")
                opened.append(scrolled(browser))
            check(opened[0] == opened[1], f"at {screen} in a {font_size} px font, the kept date's answer scrolls "
                                          f"nothing: {opened[0]} against {opened[1]} with no date kept")
        if can(browser, "font_size"):
            browser.set_font_size(16)


def layout_sizes(browser):
    return browser.js("""
        const size = id => document.getElementById(id).getBoundingClientRect();
        const box = document.getElementById('memYear');
        const [question, report] = [...document.querySelectorAll('.panel')].map(
            panel => panel.getBoundingClientRect());
        return {box: size('memYear').width, width: innerWidth,
                boxScrolls: box.scrollHeight > box.clientHeight + 1,
                sideBySide: Math.abs(question.top - report.top) < 1 && question.right <= report.left,
                used: (report.right - question.left) / innerWidth,
                controls: ['btnCalc', 'today', 'btnNext'].map(id => [id, size(id).width, size(id).height])};
    """)


def check_layout(browser, case):
    width, height, scale, phone = SCREENS[case]
    sizes = layout_sizes(browser)
    for name, control_width, control_height in sizes["controls"]:
        check(control_width >= 44 and control_height >= 44,
              f"{name} is large enough to touch: {control_width:.0f} × {control_height:.0f}")
    check(not sizes["boxScrolls"], "the box shows the whole report")
    if phone:
        check(sizes["box"] >= 0.8 * sizes["width"], f"the box takes the width: {sizes['box']} of {sizes['width']}")
    else:
        # The question beside the report, using the width the desktop has.
        for wide, tall, used in ((1280, 800, 0.9), (1920, 1080, 0.7)):
            browser.set_screen(wide, tall, scale, phone)
            sizes = layout_sizes(browser)
            check(sizes["sideBySide"] and sizes["used"] >= used,
                  f"at {wide} × {tall} the question stands beside the report, on {sizes['used']:.0%} of the width")
            check(no_sideways_scrolling(browser), f"no sideways scrolling at {wide} px")
    box_fits = lambda: browser.js("const box = document.getElementById('memYear');"
                                  "return box.scrollHeight <= box.clientHeight + 1")
    for narrow in (360, 320):
        browser.set_screen(narrow, height, scale, phone)
        check(no_sideways_scrolling(browser), f"no sideways scrolling at {narrow} px")
        browser.wait_for(f"the box to fit its text at {narrow} px", box_fits, timeout=5)
    if can(browser, "font_size"):
        # Still at 320 px, the narrowest.
        label_size = lambda: float(browser.js("return getComputedStyle(document.getElementById('lblInfo')).fontSize")[:-2])
        default_size = label_size()
        browser.set_font_size(24)
        check(abs(label_size() / default_size - 1.5) < 0.01, f"the label follows the browser's font size: {label_size()}")
        check(no_sideways_scrolling(browser), "no sideways scrolling at 320 px in a larger font")
        overflowing = browser.js("""
            return [...document.querySelectorAll('h1, button, label, p')].filter(
                element => element.scrollWidth > element.clientWidth + 1).map(element => element.id || element.tagName);
        """)
        check(overflowing == [], f"at 320 px in a larger font every text fits its place: {overflowing}")
        browser.wait_for("the box to fit its text at 320 px, after the font grew while the page was open", box_fits,
                         timeout=5)
        browser.set_font_size(16)
    browser.set_screen(width, height, scale, phone)


def check_contrast(browser, scheme):
    browser.set_colour_scheme(scheme)
    ratios = contrast_ratios(browser)
    page = ratios.pop("page")
    check((page < 0.1) == (scheme == "dark"), f"the page follows the {scheme} preference: luminance {page:.2f}")
    for name, ratio in ratios.items():
        check(ratio >= 4.5, f"{name} has a readable contrast in {scheme}: {ratio:.2f}")


# A day in the calendar, as a screen reader names it | its marks, with
# 16.03.3305 in the field
CALENDAR_DAYS = [
    ("1 октября 3304", {"before"}),  # the calendar's first day
    ("24 октября 3304", {"sale", "before"}),  # the first sale
    ("15 марта 3305", {"sale", "before"}),
    ("16 марта 3305", {"playersDate"}),
    ("17 марта 3305", set()),
    ("1 апреля 3305", set()),  # April 3305 has no sale
    ("12 июня 3305", {"sale", "nextSale"}),
    ("18 июня 3305", {"sale", "nextSale"}),
    ("19 июня 3305", {"sale", "nextSale"}),
    ("8 августа 3305", {"sale"}),  # the fourth sale, which the answer does not name
    ("15 ноября 3309", {"sale"}),
    ("8 января 3310", {"sale"}),  # the last listed
    ("17 февраля 3310", {"sale", "everyDay"}),  # from it, every day
    ("28 февраля 3310", {"sale"}),  # the calendar's last day
]
MARK_CLASSES = {"sale", "everyDay", "before", "playersDate", "nextSale"}


def calendar_days(browser):
    """Each day of the calendar: its accessible name and its marks."""
    return {label.split(", ")[0]: (label, set(classes.split()) & MARK_CLASSES) for label, classes in browser.js("""
        return [...document.querySelectorAll('#calendarYears button')].map(
            button => [button.getAttribute('aria-label'), button.className]);""")}


def wait_for_marks(browser, name, marks):
    """Waits until the day named so has those marks, which follow the
    answer by a frame, and gives every day as calendar_days does."""
    browser.wait_for(f"{name} marked {sorted(marks)}", lambda: calendar_days(browser).get(name, (0, 0))[1] == marks)
    return calendar_days(browser)


def press_day(browser, name):
    """A real click on the day the calendar names so."""
    browser.js("document.querySelector(`#calendarYears button[aria-label^='${arguments[0]},'],"
               " #calendarYears button[aria-label='${arguments[0]}']`).id = 'pressedDay'", name)
    browser.click("pressedDay")
    browser.js("document.getElementById('pressedDay').removeAttribute('id')")


def check_calendar(browser, report):
    """The sale days as a calendar: the report's days, marked for the date
    in the field, which a press on a day, a day's step or an arrow key in
    the field asks about at once."""
    wait_for_calendar(browser)
    months = browser.js("return [...document.querySelectorAll('#calendarYears caption')].map(c => c.textContent)")
    years = browser.js("return [...document.querySelectorAll('#calendarYears h3')].map(h => h.textContent)")
    check(len(months) == 65 and months[0] == "Октябрь" and months[-1] == "Февраль"
          and years == [str(year) for year in range(3304, 3311)],
          f"the calendar runs from October 3304 to February 3310: {len(months)} months, {years}")
    ask(browser, "16.03.3305")
    days = wait_for_marks(browser, "16 марта 3305", {"playersDate"})
    sales = [name for name, (_, marks) in days.items() if "sale" in marks]
    listed = len(report.split("\n")[0].split(", "))
    check(len(sales) == listed + 12 and sales[listed] == "17 февраля 3310",
          f"its sale days are the report's {listed}, then every day from 17.02.3310: {len(sales)}")
    for name, marks in CALENDAR_DAYS:
        shown = days.get(name, (None, None))[1]
        check(shown == marks, f"with 16.03.3305 asked, {name} is marked {sorted(marks)}: {shown}")
    before = [marks for _, marks in days.values()]
    first_after = list(days).index("16 марта 3305")
    check(all("before" in marks for marks in before[:first_after]) and
          not any("before" in marks for marks in before[first_after:]),
          "the days before 16.03.3305, and no others, are dimmed")
    check(days["12 июня 3305"][0] == "12 июня 3305, продажа, ближайшая продажа"
          and days["16 марта 3305"][0] == "16 марта 3305, ваша дата"
          and days["24 октября 3304"][0] == "24 октября 3304, продажа, до вашей даты",
          f"each mark is said: {[days[name][0] for name in ('12 июня 3305', '16 марта 3305', '24 октября 3304')]}")

    # What a player does to change the date | the date then in the field

    def key_in_field(key):
        browser.js("document.getElementById('today').focus()")
        browser.keys(key)

    steps = [
        ("a press on 12.06.3305", lambda: press_day(browser, "12 июня 3305"), "12.06.3305"),
        ("a day back", lambda: browser.click("dayBack"), "11.06.3305"),
        ("a day forward", lambda: browser.click("dayForward"), "12.06.3305"),
        ("the down arrow in the field", lambda: key_in_field(Keys.ARROW_DOWN), "11.06.3305"),
        ("the up arrow in the field", lambda: key_in_field(Keys.ARROW_UP), "12.06.3305"),
    ]
    for how, step, date in steps:
        step()
        browser.wait_for(f"the answer after {how}", lambda: text_of(browser, "answer").startswith(f"На {date}:"))
        check(field_text(browser) == date, f"{how} puts {date} in the field: {field_text(browser)!r}")
    wait_for_marks(browser, "12 июня 3305", {"sale", "nextSale", "playersDate"})

    # The keyboard reaches the calendar at the player's date, and the
    # arrows move from it.
    if can(browser, "keys_press_buttons"):
        browser.js("document.getElementById('answer').scrollIntoView()")
        current = browser.js("return [...document.querySelectorAll('#calendarYears button')]"
                             ".filter(b => b.tabIndex === 0).map(b => b.getAttribute('aria-label'))")
        check(current == ["12 июня 3305, продажа, ваша дата, ближайшая продажа"],
              f"one day takes Tab, the player's date: {current}")
        browser.js("document.querySelector('#calendarYears button[tabindex=\"0\"]').focus()")
        browser.keys(Keys.ARROW_DOWN, Keys.ARROW_RIGHT, Keys.ENTER)
        browser.wait_for("the answer for the day pressed by the keyboard",
                         lambda: text_of(browser, "answer").startswith("На 20.06.3305:"))
    ask(browser, "16.03.3305")
    wait_for_marks(browser, "16 марта 3305", {"playersDate"})


def check_calendar_layout(browser, case):
    """The calendar takes the width it has, and no more."""
    width, height, scale, phone = SCREENS[case]
    screens = [(360, 740), (320, 568)] if phone else [(1920, 1080)]
    for wide, tall in screens:
        browser.set_screen(wide, tall, scale, phone)
        check(no_sideways_scrolling(browser), f"the calendar needs no sideways scrolling at {wide} px")
        if wide == 1920:
            side = browser.js("return new Set([...document.querySelectorAll('#calendarYears .year')]"
                              ".map(year => Math.round(year.getBoundingClientRect().top))).size")
            check(side <= 3, f"at 1920 px, years stand side by side: {side} rows of years")
    if phone and can(browser, "font_size"):
        browser.set_font_size(32)
        check(no_sideways_scrolling(browser), "the calendar needs no sideways scrolling at 320 px at 200 % text")
        browser.set_font_size(16)
    browser.set_screen(width, height, scale, phone)


def check_calendar_tree(browser):
    """A screen reader finds each month as a table named by its month, and
    each day as a button that says its marks."""
    nodes = browser.accessible_nodes(within="#calendar")
    tables = [n["name"] for n in nodes if n["role"] == "table"]
    check(len(tables) == 65 and tables[:3] == ["Октябрь", "Ноябрь", "Декабрь"],
          f"each month is a table named by it: {tables[:4]}, {len(tables)} in all")
    buttons = {n["name"] for n in nodes if n["role"] == "button"}
    for name in ("16 марта 3305, ваша дата", "12 июня 3305, продажа, ближайшая продажа",
                 "17 февраля 3310, продажа, с этого дня — каждый день", "24 октября 3304, продажа, до вашей даты"):
        check(name in buttons, f"a screen reader hears the button {name!r}")
    check([n for n in nodes if n["role"] == "region" and n["name"] == "Календарь продаж"],
          "the calendar is a region named by its heading")


def check_installed_app(page):
    """As an installed app, under the system's title bar, which names it:
    no caption or frame of the page's own above the question, and the
    heading still there for a screen reader."""
    with chromium([f"--app={page.as_uri()}"]) as browser:
        wait_until_ready(browser)
        shown = browser.js("""
            const header = document.querySelector('header').getBoundingClientRect();
            return {standalone: matchMedia('(display-mode: standalone)').matches,
                    header: header.width * header.height,
                    question: document.querySelector('.panel').getBoundingClientRect().top,
                    em: parseFloat(getComputedStyle(document.body).fontSize)};
        """)
        check(shown["standalone"] and shown["header"] <= 1 and shown["question"] <= 2 * shown["em"],
              f"as an installed app the question comes first, under the system's title bar: {shown}")
        check([n for n in browser.accessible_nodes(within="header")
               if n["role"] == "heading" and n["name"] == "Velbrask"],
              "as an installed app the heading is there for a screen reader")


def open_player_case(browser, case, page):
    width, height, scale, phone = SCREENS[case]
    browser.set_screen(width, height, scale, phone)
    browser.open(page.as_uri())
    browser.js("localStorage.clear()")
    wait_until_ready(browser)


def check_player_case(browser, case, page, report):
    """What a player sees and does, in any engine, as far as its driver
    shows it."""
    open_player_case(browser, case, page)
    check(browser.js("return document.title") == "Velbrask", "the title is Velbrask")
    check(browser.js("return document.documentElement.lang") == "ru", "the page is in Russian")
    browser.wait_for("the focus on Calc", lambda: focused(browser) == "btnCalc")
    regions = (live_regions(browser.accessible_nodes(within=".panels")) if can(browser, "accessible_tree")
               else live_regions_in_markup(browser))
    check(regions == EXPECTED_LIVE_REGIONS, f"before the first answer, its live regions are there: {regions}")
    check_field_and_version(browser, page)
    check_report_presses(browser, report)
    check_next_sale(browser, report)
    if can(browser, "accessible_tree"):
        check_accessible_tree(browser)
    check_layout(browser, case)
    if can(browser, "request_log"):
        requests = browser.requests_of(page.as_uri())
        check(requests == [page.as_uri()], f"the page asks for nothing but itself: {requests}")
    check_kept_date(browser)
    check_reply_in_view(browser, case, page, SCREENS[case][2])
    check_calendar(browser, report)
    check_calendar_layout(browser, case)
    if SCREENS[case][3] and can(browser, "accessible_tree"):
        # The same tree on any screen, and a long one to fetch.
        check_calendar_tree(browser)
    # With every kind of mark on the calendar.
    if can(browser, "colour_scheme_switch"):
        for scheme in ("light", "dark"):
            check_contrast(browser, scheme)
        browser.set_colour_scheme("light")
    elif can(browser, "colour_scheme"):
        check_contrast(browser, "light")
    check_console(browser)


def check_dark_from_start(browser, case, page, report):
    """Where the colour scheme is set only as the browser starts: the dark
    one, with every kind of mark on the calendar."""
    open_player_case(browser, case, page)
    browser.click("btnCalc")
    browser.wait_for("the report", lambda: box_text(browser) == report)
    check_calendar(browser, report)
    check_contrast(browser, "dark")


def check_console(browser, what="the console"):
    if can(browser, "console"):
        problems = browser.console_problems()
        check(problems == [], f"{what} has no error or warning: {problems}")


def check_field_and_version(browser, page):
    for name, wanted in FIELD_PROPERTIES:
        value = browser.js(f"return document.getElementById('today').{name}")
        if value is None and browser.engine == "webkit" and name == "enterKeyHint":
            # A phone's keyboard reads it; desktop WebKit has no property for it.
            print("webkit: enterKeyHint is read from the markup: WebKitGTK has no such property")
            value = browser.js("return document.getElementById('today').getAttribute('enterkeyhint')")
        check(value == wanted, f"the date field's {name} is {wanted!r}: {value!r}")
    version = browser.js("const version = document.getElementById('version');"
                         "return version.checkVisibility() && version.textContent")
    wanted = "Velbrask, версия " + re.fullmatch(r"velbrask-(.+)\.html", page.name).group(1)
    check(version == wanted, f"the page shows its version: {version!r}")
    check(browser.js("return document.getElementById('update')") is None,
          "with no worker, the page never offers a new version")


def wait_until_ready(browser):
    browser.wait_for("the schedule", lambda: browser.js(
        "return performance.getEntriesByName('velbrask-ready').length > 0"))


def wait_for_calendar(browser):
    browser.wait_for("the calendar", lambda: browser.js(
        "return performance.getEntriesByName('velbrask-calendar').length > 0"))


def check_kept_date(browser):
    """The last date answered, and not a date refused after it, is answered
    again when the page opens, until the player types over it."""
    typed, answer = ANSWERED
    ask(browser, typed)
    ask_refused(browser)
    browser.reload()
    wait_until_ready(browser)
    browser.wait_for("the kept date's answer", lambda: text_of(browser, "answer") != "")
    check(field_text(browser) == typed, f"the last date answered is kept: {field_text(browser)!r}")
    check(text_of(browser, "answer") == answer, f"and answered again: {text_of(browser, 'answer')!r}")
    check(text_of(browser, "todayProblem") == "", "with no reason shown")
    browser.type_into("today", "7")
    check(text_of(browser, "answer") == "", f"a date typed over it leaves no answer to it: {text_of(browser, 'answer')!r}")


def check_storage_refused(browser, page):
    """A browser that refuses storage loses only the kept date."""
    browser.run_before_pages("""
        Object.defineProperty(window, 'localStorage', {get() {
            throw new DOMException('The operation is insecure.', 'SecurityError');
        }});""")
    browser.open(page.as_uri())
    typed, answer = ANSWERED
    ask(browser, typed)
    check(text_of(browser, "answer") == answer,
          f"without storage, {typed!r} is answered: {text_of(browser, 'answer')!r}")
    browser.reload()
    wait_until_ready(browser)
    check(field_text(browser) == ""
          and text_of(browser, "answer") == "", "without storage, the page opens with an empty field")
    check_console(browser, "without storage, the console")


# Run before the page: the schedule's start held until the test calls
# releaseSchedule(). The schedule's script declares its factory as a global
# variable, which takes the setter of a property already there.
HOLD_SCHEDULE = """
    const held = new Promise(release => { window.releaseSchedule = release; });
    let factory = null;
    Object.defineProperty(window, 'createVelbraskCore', {
        configurable: true,
        get: () => factory && ((...args) => held.then(() => factory(...args))),
        set: made => { factory = made; },
    });"""


def check_press_before_ready(browser, page, report):
    """A press while the schedule is still starting, as on a slow phone, is
    answered once it has started."""
    browser.run_before_pages(HOLD_SCHEDULE)
    browser.open(page.as_uri())
    browser.click("btnCalc")
    ready = lambda: browser.js("return performance.getEntriesByName('velbrask-ready').length > 0")
    check(not ready() and box_text(browser) == "", "the press came while the schedule was starting")
    browser.js("releaseSchedule()")
    browser.wait_for("the report for the early press", lambda: box_text(browser) != "")
    check(box_text(browser) == report, "the early press is answered with the report")


# Run before the page: no frame's callback ever comes, so that the page's
# script, which runs once the page has shown, waits for the player.
HOLD_SCRIPT = "window.requestAnimationFrame = () => 0;"


def check_act_before_script(browser, page, report):
    """What the player does before the page's script has run starts it in
    time for the script to answer: a press of Calc, and a date typed and
    asked, which the date kept from a last visit does not get into."""
    typed, answer = next((typed, answer) for typed, _, answer, _ in NEXT_SALE_ROWS if typed == "16.03.3305")
    kept = next(other for other, _, answer, _ in NEXT_SALE_ROWS if answer and other != typed)

    def type_date():
        browser.js("document.getElementById('today').focus()")
        # The first key's character only once the script that its keydown
        # started has read the kept date, as on a busy machine.
        browser.key_split(typed[0], lambda: wait_until_ready(browser))
        browser.keys(typed[1:] + Keys.ENTER)

    # the act | doing it | what it fills | the text wanted
    cases = [
        ("a press of Calc", lambda: browser.click("btnCalc"), lambda: box_text(browser), report),
        ("a date typed and asked", type_date, lambda: text_of(browser, "answer"), answer),
    ]
    for act, do, shown, wanted in cases:
        browser.new_tab()
        browser.run_before_pages(HOLD_SCRIPT)
        browser.open(page.as_uri())
        browser.wait_for("the first paint", lambda: browser.js(
            "return performance.getEntriesByName('first-contentful-paint').length > 0"))
        browser.js("localStorage.setItem('velbrask.date', arguments[0])", kept)
        # The calendar's script defines this once it has run.
        check(browser.js("return typeof drawSaleCalendar") == "undefined",
              f"before {act}, the page's script has not run")
        do()
        browser.wait_for(f"the reply to {act}", lambda: shown() != "")
        check(shown() == wanted, f"{act}, before the page's script had run, is answered: {shown()!r}")


def check_typed_before_ready(browser, page):
    """The kept date, put in the field as the page opens, is answered once
    the schedule has started; but if the player typed over it meanwhile,
    nothing is, since the answer would be to another date."""
    kept, answer = next((typed, answer) for typed, _, answer, _ in NEXT_SALE_ROWS if typed == "16.03.3305")
    browser.run_before_pages(HOLD_SCHEDULE)
    browser.open(page.as_uri())
    browser.js("localStorage.setItem('velbrask.date', arguments[0])", kept)
    for typed, expected in (("", answer), ("7", "")):
        browser.reload()
        browser.wait_for("the kept date in the field", lambda: field_text(browser) == kept)
        browser.type_into("today", typed)
        browser.js("releaseSchedule()")
        wait_until_ready(browser)
        check(text_of(browser, "answer") == expected,
              f"with {kept + typed!r} typed before the schedule started, the answer is {expected!r}: "
              f"{text_of(browser, 'answer')!r}")


def check_served(page, report):
    """From a static host, where a browser asks for more than the page
    unless the page says it needs nothing."""
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(page, folder)
        host = Host(folder)
        host.start()
        try:
            with chromium() as browser:
                browser.open(f"http://127.0.0.1:{host.port}/{page.name}")
                browser.click("btnCalc")
                browser.wait_for("the report in the box", lambda: box_text(browser) != "")
                check(box_text(browser) == report, "served, the page shows the report")
                check_console(browser, "served, the console")
        finally:
            host.stop()
        check(host.requests == [f"GET /{page.name} HTTP/1.1"], f"the host is asked for the page alone: {host.requests}")


def check_without_wasm(browser, page, report):
    """Where WebAssembly is off, the page needs none: the same report,
    answers and reasons, and nothing in the console. WebKit
    turns it off as Safari's Lockdown Mode does, in its engine."""
    if not ENGINES[browser.engine].wasm_off_at_start:
        browser.run_before_pages(WITHOUT_WASM)
    browser.open(page.as_uri())
    check(browser.js("return typeof WebAssembly") == "undefined", f"{browser.engine}: WebAssembly is off")
    browser.click("btnCalc")
    browser.wait_for("the report", lambda: box_text(browser) != "")
    check(box_text(browser) == report, f"{browser.engine}, without WebAssembly: Calc gives the report")
    check_next_sale(browser, report)
    check_calendar(browser, report)
    check_console(browser, f"{browser.engine}, without WebAssembly, the console")


def check_cannot_run(browser, page):
    """A browser that cannot run the page says so in Russian."""
    # what the browser lacks | run before the page | the message's id | its text
    cases = [
        # As if the schedule could not run.
        ("a schedule that starts", """
            new MutationObserver(() => document.getElementById('core')?.remove())
                .observe(document, {childList: true, subtree: true});""", "failure",
         "Расчёт не запустился: обновите браузер или откройте страницу в другом."),
        ("JavaScript", None, "noScript", "Для расчёта нужен JavaScript: разрешите его для этой страницы."),
    ]
    for lacking, prelude, shown, text in cases:
        browser.new_tab()
        if prelude is None:
            browser.turn_off_scripts()
        else:
            browser.run_before_pages(prelude)
        browser.driver.get(page.as_uri())
        message = lambda: browser.driver.find_elements(By.ID, shown)
        browser.wait_for(f"the message {text!r}", lambda: message() and message()[0].is_displayed())
        check(message()[0].text == text, f"without {lacking} the message reads {text!r}: {message()[0].text!r}")
        browser.driver.find_element(By.ID, "btnCalc").click()
        check(box_text(browser) == "",
              f"without {lacking}, Calc fills nothing")
        check(not browser.driver.find_element(By.ID, "calendar").is_displayed(),
              f"without {lacking}, no empty calendar is shown")


def check_without(page, report):
    """Pages that lack something a browser gives, each in a tab of its own:
    one Chromium for all of Chromium's cases, since each start costs more
    than the cases."""
    with chromium() as browser:
        check_without_wasm(browser, page, report)
        browser.new_tab()
        check_storage_refused(browser, page)
        browser.new_tab()
        check_press_before_ready(browser, page, report)
        check_act_before_script(browser, page, report)
        browser.new_tab()
        check_typed_before_ready(browser, page)
        check_cannot_run(browser, page)
    for name in ("firefox", "webkit"):
        say_what_is_not_checked(name, ", without WebAssembly")
        with ENGINES[name].start(without_wasm=True) as browser:
            check_without_wasm(browser, page, report)


def check_engine(name, page, report):
    """Each screen in the engine, started once, and again for the dark
    scheme where only its start can set it: a start costs more than a
    screen's checks."""
    global where
    engine = ENGINES[name]
    say_what_is_not_checked(name)
    starts = [("light", check_player_case)]
    if engine.colour_scheme and not engine.colour_scheme_switch:
        starts.append(("dark", check_dark_from_start))
    for scheme, check_screen in starts:
        with engine.start(scheme) as browser:
            for screen in SCREENS:
                where = f"{name}, {screen}, {scheme}"
                if name == "chromium":
                    # The protocol's emulation stays with a tab.
                    browser.new_tab()
                check_screen(browser, screen, page, report)
    where = ""


def main():
    case, page, expected = sys.argv[1], pathlib.Path(sys.argv[2]).resolve(), pathlib.Path(sys.argv[3])
    # The box holds the report's four lines joined by line feeds.
    report = expected.read_text(encoding="utf-8").removesuffix("\n")
    if case in ENGINES:
        check_engine(case, page, report)
        if case == "chromium":
            check_installed_app(page)
    elif case == "served":
        check_served(page, report)
    elif case == "without":
        check_without(page, report)
    else:
        sys.exit(f"check_page.py: no case {case!r}")
    finish(case)


if __name__ == "__main__":
    main()
