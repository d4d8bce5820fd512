// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// On a site, the worker keeps its files, so that it opens offline. Opened
// from disk, where there can be no worker, the page works as it is. Each
// opening asks the host for a newer version, and once the worker has it
// whole, the page offers it; otherwise the next start runs it.
'use strict';
(() => {
    if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) {
        return;
    }
    const element = id => document.getElementById(id);
    const today = element('today');
    const notice = element('updateNotice');
    const switchNow = element('btnUpdate');

    // The date being typed outlives the switch to the next version.
    const typedKey = 'velbrask.typed';
    try {
        const typed = sessionStorage.getItem(typedKey);
        sessionStorage.removeItem(typedKey);
        if (typed !== null) {
            today.value = typed;
        }
    } catch {
        // A browser that refuses storage loses only the typed text.
    }

    const offer = () => {
        notice.textContent = 'Готова новая версия Velbrask. Она откроется при следующем запуске.';
        switchNow.hidden = false;
        element('update').classList.add('ready');
    };
    const offerOnceInstalled = worker => {
        worker?.addEventListener('statechange', () => {
            // A first visit has nothing to switch from.
            if (worker.state === 'installed' && navigator.serviceWorker.controller) {
                offer();
            }
        });
    };

    const reload = () => {
        try {
            sessionStorage.setItem(typedKey, today.value);
        } catch {
            // Reloaded all the same.
        }
        location.reload();
    };
    // A page is served by its own version's worker alone. Whenever another
    // version takes over, asked to or not (one whose install ends as a page
    // opens, or whose start outlasts a hand-over), the page loads again
    // from it, whole; and if that came before this page could hear of it,
    // its worker says so.
    navigator.serviceWorker.addEventListener('controllerchange', reload);
    const worker = navigator.serviceWorker.controller;
    if (worker) {
        const answer = new MessageChannel();
        answer.port1.onmessage = ({data: given}) => {
            if (given === false) {
                reload();
            }
        };
        worker.postMessage('given by you?', [answer.port2]);
    }

    navigator.serviceWorker.register('@WORKER@').then(registration => {
        switchNow.addEventListener('click', () => {
            if (registration.waiting) {
                registration.waiting.postMessage('take over');
            } else {
                reload();
            }
        });
        if (registration.waiting && navigator.serviceWorker.controller) {
            offer();
        }
        // A visit may end before the next version is whole.
        addEventListener('pagehide', () => registration.installing?.postMessage('closing'));
        offerOnceInstalled(registration.installing);
        registration.addEventListener('updatefound', () => offerOnceInstalled(registration.installing));
        // The browser looks for a new worker by itself only now and then,
        // and may not within a short visit.
        return navigator.serviceWorker.controller && registration.update();
    }).catch(() => {
        // Offline, or no worker allowed: the page works as it is.
    });
})();
