// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Keeps every file of the site, so that it opens and answers offline.
// Each version keeps its files apart and serves only its own, so a page
// never mixes two versions. A new version is taken whole, each file checked
// against its hash, and waits: the browser lets it take over once no page
// of the site is open, and a player can have it take over at once. It
// changes with any file.
'use strict';
// The version players read, and the one that tells any two builds apart.
const label = '@LABEL@';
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

self.addEventListener('install', event => {
    event.waitUntil((async () => {
        const responses = await Promise.all(Object.keys(files).map(fetchChecked));
        const cache = await caches.open(cacheName);
        await Promise.all(responses.map(([name, response]) => cache.put(name, response)));
    })());
});

self.addEventListener('activate', event => {
    event.waitUntil((async () => {
        const old = (await caches.keys()).filter(name => name.startsWith(cachePrefix) && name !== cacheName);
        await Promise.all(old.map(name => caches.delete(name)));
    })());
});

self.addEventListener('message', event => {
    const type = event.data?.type;
    // A page of version 1.0.0 asks to take over in a word of its own.
    if (type === 'SKIP_WAITING' || event.data === 'take over') {
        event.waitUntil(self.skipWaiting());
    } else if (type === 'GET_VERSION') {
        event.ports[0]?.postMessage({type: 'VERSION', label});
    }
});

self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || !request.url.startsWith(scope) || !Object.hasOwn(files, nameOf(request.url))) {
        return;
    }
    event.respondWith(caches.match(nameOf(request.url), {cacheName}).then(kept => kept ?? fetch(request)));
});
