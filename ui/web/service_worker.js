// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Keeps every file of the site, so that it opens and answers offline.
// Each version keeps its files apart and serves only its own, so a page
// never mixes two versions: a new version is taken whole, each file checked
// against its hash, and waits until no page of the old one is open. The
// browser compares this file on each visit, and it changes with any file.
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
    // Past the browser's HTTP cache, which may still hold the old version.
    const response = await fetch(new Request(name, {cache: 'no-store'}));
    if (!response.ok) {
        throw new Error(`${name}: HTTP ${response.status}`);
    }
    const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
    if (hex(digest) !== files[name]) {
        // Half of an upload, or another version: try again on the next visit.
        throw new Error(`${name} is not the file of version ${version}`);
    }
    return [name, response];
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
        const cache = await caches.open(cacheName);
        return (await cache.match(name)) ?? fetch(request);
    })());
});
