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

// A file's name from its address: what follows the scope, the folder itself
// being its page.
const nameOf = url => new URL(url).pathname.slice(new URL(scope).pathname.length) || 'index.html';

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
    return pages.some(page => page.url.startsWith(scope) && nameOf(page.url) === 'index.html');
};
// When this worker last handed over at a start: a start soon after is
// served as it is, so that a version that does not take over makes no loop.
let handedOverAt = -Infinity;
// Answers whether this start is to load again, from the next version.
const handOver = async request => {
    const waiting = self.registration.waiting;
    if (request.mode !== 'navigate' || !waiting || Date.now() - handedOverAt < 10000 || await sitePagesOpen()) {
        return false;
    }
    handedOverAt = Date.now();
    // Its activation waits for this start to be answered: only its
    // beginning is awaited.
    const activating = new Promise(resolve => waiting.addEventListener('statechange', resolve, {once: true}));
    waiting.postMessage('take over');
    await Promise.race([activating, new Promise(resolve => setTimeout(resolve, 3000))]);
    return true;
};
// Whether a page closed while this version was being fetched.
let pageClosed = false;
// The pages this worker gave, by the client each became. A page that
// another version's worker gave may be handed to this one as it takes
// over, before the page can hear of it: one that is still loading is no
// client yet, so a new version may think no page open. Asked, this worker
// tells it, and it loads again from this version. A browser that does not
// say which client a page becomes gets no such answer.
const pagesGiven = new Set();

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
    } else if (event.data === 'given by you?' && 'resultingClientId' in FetchEvent.prototype) {
        event.ports[0]?.postMessage(pagesGiven.has(event.source?.id));
    }
});

self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || !request.url.startsWith(scope)) {
        return;
    }
    const name = nameOf(request.url);
    if (!Object.hasOwn(files, name)) {
        return;
    }
    event.respondWith((async () => {
        if (await handOver(request)) {
            // With an icon of its own, or the browser asks the host for one.
            return new Response('<!DOCTYPE html><meta name="color-scheme" content="light dark"><link rel="icon" href="data:,">',
                {headers: {'Content-Type': 'text/html; charset=utf-8', 'Refresh': '0'}});
        }
        if (request.mode === 'navigate' && event.resultingClientId) {
            pagesGiven.add(event.resultingClientId);
        }
        return (await caches.match(name, {cacheName})) ?? fetch(request);
    })());
});
