// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// On a site, the worker keeps its files, so that it opens offline. Opened
// from disk, where there can be no worker, the page works as it is.
'use strict';
if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
