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

    // Where WebAssembly is off (Safari's Lockdown Mode, a company's policy),
    // the same schedule as plain JavaScript, which the page carries as text
    // so that no other browser parses it.
    const startCore = () => {
        if (typeof WebAssembly === 'object') {
            return createVelbraskCore();
        }
        const plain = document.createElement('script');
        plain.textContent = element('coreWithoutWasm').textContent;
        document.body.append(plain);
        return createVelbraskCoreWithoutWasm();
    };
    // A module that cannot start throws at once or rejects.
    const core = new Promise(resolve => resolve(startCore())).then(module => ({
        report: module.cwrap('velbrask_report', 'string', []),
        nextSales: module.cwrap('velbrask_next_sales', 'string', ['string']),
        dateProblem: module.cwrap('velbrask_date_problem', 'string', ['string']),
    }));
    core.then(() => performance.mark('velbrask-ready'), () => {
        element('failure').hidden = false;
    });
    // A press before the module is ready is answered once it is.
    const withCore = action => event => {
        event.preventDefault();
        core.then(action, () => {});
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
    // from the fit.
    const fitBox = () => {
        box.style.height = '';
        box.style.height = `${box.scrollHeight + box.offsetHeight - box.clientHeight}px`;
    };
    new ResizeObserver(fitBox).observe(element('lblInfo'));

    // A refused date leaves no earlier answer that could pass for its own.
    // Above an on-screen keyboard the reply may still need bringing into
    // sight.
    const ask = (schedule, text, bringIntoView) => {
        const problem = schedule.dateProblem(text);
        todayProblem.textContent = problem;
        if (problem) {
            today.setAttribute('aria-invalid', 'true');
            answer.textContent = '';
        } else {
            today.removeAttribute('aria-invalid');
            answer.textContent = schedule.nextSales(text);
            keptDate.write(text);
        }
        if (bringIntoView) {
            (problem ? todayProblem : answer).scrollIntoView({block: 'nearest'});
        }
    };

    element('btnCalc').addEventListener('click', withCore(schedule => {
        box.value = schedule.report();
        fitBox();
    }));
    element('nextSale').addEventListener('submit', withCore(schedule => ask(schedule, today.value, true)));

    // The kept date is answered even if the field has changed since.
    const kept = keptDate.read();
    if (kept) {
        today.value = kept;
        core.then(schedule => ask(schedule, kept, false), () => {});
    }
})();
