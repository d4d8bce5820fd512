// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// The sale days as months of days to look at and press. The schedule gives
// every date, sale and mark; this only draws them, a few months a task, so
// that a press never waits long behind it.
'use strict';
const drawSaleCalendar = (schedule, legend, years, pick) => {
    const calendar = schedule.calendar();
    const words = calendar.words;
    // What the schedule's characters mean: a day's kind, and where it stands
    // from the player's date.
    const kinds = {s: ['sale'], e: ['sale', 'everyDay']};
    const places = {b: ['before'], d: ['playersDate'], n: ['nextSale'], x: ['playersDate', 'nextSale']};

    const make = (tag, className, text) => {
        const element = document.createElement(tag);
        if (className) {
            element.className = className;
        }
        if (text !== undefined) {
            element.textContent = text;
        }
        return element;
    };
    for (const name of ['sale', 'everyDay', 'playersDate', 'nextSale', 'before']) {
        const item = make('li');
        const sample = make('span', `day ${name === 'everyDay' ? 'sale ' : ''}${name}`, '7');
        sample.setAttribute('aria-hidden', 'true');
        item.append(sample, ` ${words[name]}`);
        legend.append(item);
    }

    // Every day's button, in date order, and what each says.
    const days = [];
    let marks = '';
    const show = (at, button = days[at]) => {
        const {kind, number, of} = button.day;
        const names = [...(kinds[kind] ?? []), ...(places[marks[at]] ?? [])];
        button.className = ['day', ...names].join(' ');
        button.setAttribute('aria-label', [`${number} ${of}`, ...names.map(name => words[name])].join(', '));
    };
    // One day takes the keyboard's Tab: the player's date, or else the
    // first sale; the arrows move from it.
    let current = null;
    const makeCurrent = button => {
        if (current) {
            current.tabIndex = -1;
        }
        current = button;
        current.tabIndex = 0;
    };
    const home = () => days[marks.search(/[dx]/)] ?? days.find(button => button.day.kind) ?? days[0];

    const drawMonth = month => {
        const table = make('table');
        table.append(make('caption', '', month.name));
        const head = make('tr');
        for (const weekday of calendar.weekdays) {
            head.append(make('th', '', weekday));
        }
        table.append(make('thead'), make('tbody'));
        table.tHead.append(head);
        let row = null;
        const cells = [...Array(month.weekday).fill(null), ...month.days];
        cells.forEach((kind, column) => {
            if (column % 7 === 0) {
                row = table.tBodies[0].insertRow();
            }
            const cell = row.insertCell();
            if (kind === null) {
                return;
            }
            const button = make('button', '', String(column - month.weekday + 1));
            button.type = 'button';
            button.tabIndex = -1;
            button.dataset.at = days.length;
            button.day = {kind: kind === '.' ? '' : kind, number: button.textContent, of: month.of};
            days.push(button);
            show(days.length - 1);
            cell.append(button);
        });
        return table;
    };

    years.addEventListener('click', event => {
        const button = event.target.closest('button');
        if (button) {
            makeCurrent(button);
            pick(schedule.stepDate(calendar.first, Number(button.dataset.at)));
        }
    });
    const moves = {ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7};
    years.addEventListener('keydown', event => {
        const move = moves[event.key];
        const at = Number(event.target.dataset.at) + move;
        if (move && days[at]) {
            event.preventDefault();
            makeCurrent(days[at]);
            current.focus();
        }
    });

    // As many months a task as take a few milliseconds on this machine,
    // each task from where the last left off, and none in the task that
    // asked for the calendar: a press never waits long behind them.
    const drawn = (async () => {
        const nextTask = () => new Promise(resolve => setTimeout(resolve));
        // Well within a frame, at any processor's speed.
        const taskMs = 8;
        let months = null;
        let shownYear = null;
        await nextTask();
        let began = performance.now();
        for (const month of calendar.months) {
            if (month.year !== shownYear) {
                shownYear = month.year;
                const year = make('section', 'year');
                months = make('div', 'months');
                year.append(make('h3', '', month.year), months);
                years.append(year);
            }
            months.append(drawMonth(month));
            if (!current) {
                makeCurrent(home());
            }
            if (performance.now() - began > taskMs) {
                await nextTask();
                began = performance.now();
            }
        }
    })();

    return {
        drawn,
        // The marks for the player's date, from the schedule; '' for none.
        mark(newMarks) {
            const old = marks;
            marks = newMarks;
            for (let at = 0; at < days.length; ++at) {
                if ((old[at] ?? '.') !== (marks[at] ?? '.')) {
                    show(at);
                }
            }
            if (current && document.activeElement !== current && home()) {
                makeCurrent(home());
            }
        },
    };
};
