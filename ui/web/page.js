// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Moves text between the page and the schedule, which holds every date and
// rule: the report into the box, the typed date to its answer or reason.
'use strict';
(() => {
    const element = id => document.getElementById(id);
    const box = element('memYear');
    const today = element('today');
    const todayProblem = element('todayProblem');
    const answer = element('answer');
    // The calendar is drawn once the schedule has started, in the place
    // that the style holds for it from the first frame.
    const calendarPlace = element('calendar');
    let calendar = null;
    let marks = '';
    // The calendar's marks follow in the frame after the answer's, which a
    // phone would otherwise paint only once it had marked every day; of
    // several asked within a frame, the last.
    let marksToCome = null;
    const mark = marksOf => {
        const coming = marksToCome !== null;
        marksToCome = marksOf;
        if (!coming) {
            requestAnimationFrame(() => setTimeout(() => {
                marks = marksToCome();
                marksToCome = null;
                calendar?.mark(marks);
            }));
        }
    };

    // The schedule starts once the page has shown, or at a press before
    // that: only then is its script parsed. A module that cannot start
    // throws at once or rejects.
    let core = null;
    const startCore = () => {
        if (core === null) {
            core = new Promise(resolve => {
                const script = document.createElement('script');
                script.textContent = element('core').textContent;
                document.body.append(script);
                resolve(createVelbraskCore());
            }).then(module => module.text);
            core.then(() => performance.mark('velbrask-ready'), () => {
                element('failure').hidden = false;
                calendarPlace.hidden = true;
            });
        }
        return core;
    };
    // A press before the schedule is ready is answered once it is, however
    // many came.
    const withCore = action => {
        let waiting = false;
        return event => {
            event.preventDefault();
            if (!waiting) {
                waiting = true;
                startCore().then(action, () => {}).finally(() => {
                    waiting = false;
                });
            }
        };
    };

    // The last date answered, kept for the next visit. A browser may refuse
    // storage (a private window, a page from disk): then it is not kept.
    const keptDate = {
        key: 'velbrask.date',
        read() {
            try {
                return localStorage.getItem(this.key);
            } catch {
                return null;
            }
        },
        write(text) {
            try {
                localStorage.setItem(this.key, text);
            } catch {
                // Not kept; the answer stands.
            }
        },
    };

    // The box grows to its text, and the page scrolls instead. It fits
    // again whenever its text may reflow: on a turn, a resize or a zoom, and
    // on a larger font, which is no resize of the window. Each resizes the
    // label beside Calc, whose size, unlike the box's own, does not follow
    // from the fit. Watched from the first report on: the empty box needs
    // no fit, and fitting it would lay out the page's first frame twice.
    const fitBox = () => {
        box.style.height = '';
        box.style.height = `${box.scrollHeight + box.offsetHeight - box.clientHeight}px`;
    };
    let boxWatched = false;
    const showReport = text => {
        box.value = text;
        fitBox();
        if (!boxWatched) {
            boxWatched = true;
            new ResizeObserver(fitBox).observe(element('lblInfo'));
        }
    };

    // A refused date leaves no earlier answer that could pass for its own,
    // and neither does a date typed over the one answered. Above an
    // on-screen keyboard the reply may still need bringing into sight.
    let answered = null;
    today.addEventListener('input', () => {
        if (today.value !== answered) {
            answer.textContent = '';
            mark(() => '');
        }
    });
    const ask = (schedule, text, bringIntoView) => {
        const problem = schedule.dateProblem(text);
        todayProblem.textContent = problem;
        if (problem) {
            today.setAttribute('aria-invalid', 'true');
            answer.textContent = '';
            mark(() => '');
        } else {
            today.removeAttribute('aria-invalid');
            answer.textContent = schedule.nextSales(text);
            answered = text;
            keptDate.write(text);
            mark(() => schedule.calendarMarks(text));
        }
        // In the frame that shows the reply, which lays the page out once.
        if (bringIntoView) {
            requestAnimationFrame(() => (problem ? todayProblem : answer).scrollIntoView({block: 'nearest'}));
        }
    };

    element('btnCalc').addEventListener('click', withCore(schedule => showReport(schedule.report())));
    element('nextSale').addEventListener('submit', withCore(schedule => ask(schedule, today.value, true)));

    // The in-game date moves on a day at a time: a day back or forward, by
    // the buttons beside the field or its arrow keys, is asked at once. A
    // text that is not a date gets its reason.
    const stepBy = days => withCore(schedule => {
        today.value = schedule.stepDate(today.value, days) || today.value;
        ask(schedule, today.value, true);
    });
    element('dayBack').addEventListener('click', stepBy(-1));
    element('dayForward').addEventListener('click', stepBy(1));
    const keySteps = {ArrowUp: stepBy(1), ArrowDown: stepBy(-1)};
    // A key's character comes in a task after its keydown, so a field still
    // empty may already be being typed in.
    let keyPressed = false;
    today.addEventListener('keydown', event => {
        keyPressed = true;
        if (!event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey) {
            keySteps[event.key]?.(event);
        }
    });

    // A day pressed in the calendar is asked as if typed.
    const drawCalendar = schedule => {
        calendar = drawSaleCalendar(schedule, element('calendarLegend'), element('calendarYears'), text => {
            today.value = text;
            ask(schedule, text, false);
        });
        calendar.mark(marks);
        calendar.drawn.then(() => performance.mark('velbrask-calendar'));
    };

    // This script runs once the page has shown (or at a press before that,
    // which starts the schedule by itself). Then, each step a task of its
    // own: reading storage, which may keep it waiting, and the schedule's
    // start, the kept date's answer, the calendar. Text already in the field
    // (typed, or kept over a switch to a new version) stays, as does a field
    // that a key has begun to type in, and the kept
    // date is answered only if the field still holds it once the schedule
    // has started.
    const nextTask = () => new Promise(resolve => setTimeout(resolve));
    setTimeout(async () => {
        const kept = keptDate.read();
        if (kept && !keyPressed) {
            today.value ||= kept;
        }
        let schedule = null;
        try {
            schedule = await startCore();
        } catch {
            return;
        }
        await nextTask();
        if (kept && today.value === kept) {
            ask(schedule, kept, false);
            await nextTask();
        }
        drawCalendar(schedule);
    });
})();
