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

    // A module that cannot start (no WebAssembly) throws at once or rejects.
    const core = new Promise(resolve => resolve(createVelbraskCore())).then(module => ({
        report: module.cwrap('velbrask_report', 'string', []),
        nextSale: module.cwrap('velbrask_next_sale', 'string', ['string']),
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

    // Where the style sheet says so (a narrow screen), the box grows to its
    // text and the page scrolls instead.
    const fitBox = () => {
        box.style.height = '';
        if (getComputedStyle(box).getPropertyValue('--grows').trim() === 'yes') {
            box.style.height = `${box.scrollHeight + box.offsetHeight - box.clientHeight}px`;
        }
    };
    addEventListener('resize', fitBox);

    element('btnCalc').addEventListener('click', withCore(schedule => {
        box.value = schedule.report();
        fitBox();
    }));
    element('nextSale').addEventListener('submit', withCore(schedule => {
        const problem = schedule.dateProblem(today.value);
        todayProblem.textContent = problem;
        if (problem) {
            today.setAttribute('aria-invalid', 'true');
            return;
        }
        today.removeAttribute('aria-invalid');
        answer.textContent = schedule.nextSale(today.value);
    }));
})();
