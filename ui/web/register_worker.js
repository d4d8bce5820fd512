// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// On a site, the worker keeps its files, so that it opens offline. Opened
// from disk, where there can be no worker, the page works as it is. The
// page asks the host for a newer version at each opening and each time it
// comes back to the foreground, and once the worker has one whole, offers
// it. Only the page whose player takes the offer loads again; any other
// keeps working as it is, its whole page already loaded, and says that a
// newer version runs.
'use strict';
(() => {
    if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) {
        return;
    }
    const element = id => document.getElementById(id);
    const today = element('today');
    const switchNow = element('btnUpdate');
    const ownVersion = element('versionNumber').textContent;

    // The field as the player left it outlives a switch: its text, and the
    // caret and focus, so that the next keys still go where they went.
    const fieldKey = 'velbrask.field';
    try {
        const field = JSON.parse(sessionStorage.getItem(fieldKey));
        sessionStorage.removeItem(fieldKey);
        if (field) {
            today.value = field.text;
            if (field.focused) {
                today.focus();
                today.setSelectionRange(field.start, field.end);
            }
        }
    } catch {
        // A browser that refuses storage loses only the field.
    }
    // A press on the offer takes the focus, but the field is what the
    // player was using.
    let fieldInUse = document.activeElement === today;
    document.addEventListener('focusin', event => {
        if (event.target !== switchNow) {
            fieldInUse = event.target === today;
        }
    });
    const reload = () => {
        try {
            sessionStorage.setItem(fieldKey, JSON.stringify({
                text: today.value, start: today.selectionStart, end: today.selectionEnd, focused: fieldInUse,
            }));
        } catch {
            // Reloaded all the same.
        }
        location.reload();
    };

    const versionOf = worker => new Promise(resolve => {
        const answer = new MessageChannel();
        answer.port1.onmessage = ({data}) => resolve(data?.label);
        worker.postMessage({type: 'GET_VERSION'}, [answer.port2]);
    });
    const say = text => {
        element('updateNotice').textContent = text;
        switchNow.hidden = false;
        element('update').classList.add('ready');
    };
    const offer = async worker => say(`Готова версия ${await versionOf(worker)}. Она откроется при следующем запуске.`);
    // Asked each time, of the worker itself, which nothing it may forget
    // can change: another page's press, or an opening that a new version
    // took over as it loaded.
    const tellIfNewerRuns = async () => {
        const worker = navigator.serviceWorker.controller;
        const running = worker && await versionOf(worker);
        if (running && running !== ownVersion) {
            say(`Работает новая версия ${running}.`);
        }
    };

    let pressed = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => pressed ? reload() : tellIfNewerRuns());
    tellIfNewerRuns();
    switchNow.addEventListener('click', async () => {
        const waiting = (await navigator.serviceWorker.getRegistration())?.waiting;
        if (waiting) {
            pressed = true;
            waiting.postMessage({type: 'SKIP_WAITING'});
        } else {
            reload();
        }
    });

    // After the page's load: the worker fetches every file of the site,
    // which would compete with the page's own start.
    const loaded = new Promise(resolve => addEventListener('load', resolve, {once: true}));
    loaded.then(() => navigator.serviceWorker.register('@WORKER@')).then(registration => {
        // A first visit has nothing to switch from.
        const offerOnceInstalled = worker => worker?.addEventListener('statechange', () => {
            if (worker.state === 'installed' && navigator.serviceWorker.controller) {
                offer(worker);
            }
        });
        if (registration.waiting && navigator.serviceWorker.controller) {
            offer(registration.waiting);
        }
        offerOnceInstalled(registration.installing);
        registration.addEventListener('updatefound', () => offerOnceInstalled(registration.installing));
        // The browser looks by itself only at some page loads; an app that
        // stays open would never hear of a new version.
        const look = () => navigator.serviceWorker.controller && registration.update().catch(() => {
            // Offline: the next look may find the host.
        });
        document.addEventListener('visibilitychange', () => document.visibilityState === 'visible' && look());
        return look();
    }).catch(() => {
        // Offline, or no worker allowed: the page works as it is.
    });
})();
