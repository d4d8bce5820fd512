// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Inside the module: the schedule's C functions as functions of text, each
// text copied in and out of the module's memory as UTF-8.
Module['text'] = (() => {
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    const read = pointer => decoder.decode(HEAPU8.subarray(pointer, HEAPU8.indexOf(0, pointer)));
    const withText = (text, call) => {
        const bytes = encoder.encode(`${text}\0`);
        const pointer = _malloc(bytes.length);
        HEAPU8.set(bytes, pointer);
        try {
            return read(call(pointer));
        } finally {
            _free(pointer);
        }
    };
    return {
        report: () => read(_velbrask_report()),
        nextSales: text => withText(text, _velbrask_next_sales),
        dateProblem: text => withText(text, _velbrask_date_problem),
        calendar: () => JSON.parse(read(_velbrask_calendar())),
        calendarMarks: text => withText(text, _velbrask_calendar_marks),
        stepDate: (text, days) => withText(text, pointer => _velbrask_step_date(pointer, days)),
    };
})();
