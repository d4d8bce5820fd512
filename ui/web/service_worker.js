// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Keeps every file of the site, so that it opens and answers offline.
// Each version keeps its files apart and serves only its own, so a page
// never mixes two versions: a new version is taken whole, each file checked
// against its hash, and waits until no page of the site is open, or until
// the page asks it to take over. It changes with any file.
'use strict';
const version = '@VERSION@';
// Every file of the site, by name, with its SHA-256.
const files = @FILES@;

const scope = self.registration.scope;
// Other sites, or other copies of this one, may share the origin's caches.
const cachePrefix = `velbrask ${scope} `;
const cacheName = cachePrefix + version;

const hex = buffer => [...new Uint8Array(buffer)].map(byte => byte.toString(16).padStart(2, '0')).join('');

const fetchChecked = async name => {
    // Past the browser's HTTP cache, which may keep a file of an older
    // version for as long as the host allows.
    const response = await fetch(new Request(name, {cache: 'no-store'}));
    if (!response.ok) {
        throw new Error(`${name}: HTTP ${response.status}`);
    }
    const body = await response.arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)) !== files[name]) {
        // Half of an upload, or another version: try again on the next visit.
        throw new Error(`${name} is not the file of version ${version}`);
    }
    // Only the checked bytes are kept, never how they came: a host may have
    // answered with a redirect (…/index.html to its folder), and a browser
    // refuses a redirected response to a page load.
    return [name, new Response(body, {status: response.status, statusText: response.statusText, headers: response.headers})];
};

// Once the last page of the site has closed, a new version can mix with
// none, and takes over. Browsers are to switch by themselves then, but
// Chromium at times leaves the new version waiting, start after start. So
// this worker hands over at a start with no page open, and a new version
// takes over as it is whole if the pages closed meanwhile. Another copy of
// the site in a sub-folder is not this one.
const sitePagesOpen = async () => {
    const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
    return pages.some(page => page.url.startsWith(scope)
        && ['', 'index.html'].includes(new URL(page.url).pathname.slice(new URL(scope).pathname.length)));
};
// Answers whether the waiting version took over, in time for this start.
const waitingTookOver = async () => {
    const waiting = self.registration.waiting;
    if (!waiting || await sitePagesOpen()) {
        return false;
    }
    const activated = new Promise(resolve => {
        waiting.addEventListener('statechange', () => {
            if (['activated', 'redundant'].includes(waiting.state)) {
                resolve(waiting.state === 'activated');
            }
        });
    });
    waiting.postMessage('take over');
    // It takes moments; only a very busy device needs more. Rather the
    // running version then than a start that hangs.
    return Promise.race([activated, new Promise(resolve => setTimeout(resolve, 10000, false))]);
};
// Whether a page closed while this version was being fetched.
let pageClosed = false;

self.addEventListener('install', event => {
    event.waitUntil((async () => {
        const responses = await Promise.all(Object.keys(files).map(fetchChecked));
        const cache = await caches.open(cacheName);
        await Promise.all(responses.map(([name, response]) => cache.put(name, response)));
        if (pageClosed && !await sitePagesOpen()) {
            await self.skipWaiting();
        }
    })());
});

self.addEventListener('activate', event => {
    event.waitUntil((async () => {
        const old = (await caches.keys()).filter(name => name.startsWith(cachePrefix) && name !== cacheName);
        await Promise.all(old.map(name => caches.delete(name)));
    })());
});

// A player asks for the new version now, or a page closes while it is
// being fetched.
self.addEventListener('message', event => {
    if (event.data === 'take over') {
        event.waitUntil(self.skipWaiting());
    } else if (event.data === 'closing') {
        pageClosed = true;
    }
});

self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || !request.url.startsWith(scope)) {
        return;
    }
    const name = new URL(request.url).pathname.slice(new URL(scope).pathname.length) || 'index.html';
    if (!Object.hasOwn(files, name)) {
        return;
    }
    event.respondWith((async () => {
        // Once the next version is in, its cache is the only one with the page.
        const kept = request.mode === 'navigate' && await waitingTookOver() ? caches.match(name)
            : caches.match(name, {cacheName});
        return (await kept) ?? fetch(request);
    })());
});
