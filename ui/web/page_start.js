// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// The page's script is kept as text and run once the page has shown:
// compiled and run as the page is read, it held the first frame back. What
// the player does before that runs it at once, so that the script's own
// listeners are there by the time the event reaches them.
'use strict';
(() => {
    // Not focus: the button's autofocus comes in the first frame itself.
    const firstActs = ['pointerdown', 'keydown', 'click', 'input'];
    let started = false;
    const start = () => {
        if (!started) {
            started = true;
            for (const act of firstActs) {
                removeEventListener(act, start, true);
            }
            const script = document.createElement('script');
            script.textContent = document.getElementById('pageScript').textContent;
            document.body.append(script);
        }
    };
    for (const act of firstActs) {
        addEventListener(act, start, true);
    }
    requestAnimationFrame(() => setTimeout(start));
})();
