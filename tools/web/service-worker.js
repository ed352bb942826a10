// The page's service worker: keeps the game playable with no network. A version caches what the
// first screen needs when it installs, and the pictures and the music as the game fetches them,
// in a cache of its own named after its build; once active it deletes the caches of the others.
// ./web writes the build's name and the first screen's files in place of the two marks below.
'use strict';

const kCachePrefix = 'quilvane-';
const kCache = kCachePrefix + '@BUILD@';
const kFirstScreen = @FIRST_SCREEN@;

self.addEventListener('install', (event) => {
  // A file the network cannot give fails the install: the version before stays in charge.
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFirstScreen)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kCachePrefix) && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(request.mode === 'navigate' ? pageFirstFromNetwork(request) : fromCacheFirst(request));
});

// The page itself comes from the network while there is one, so a new version shows at once;
// without network, the page of this version.
async function pageFirstFromNetwork(request) {
  try {
    return await fetch(request);
  } catch (error) {
    const cache = await caches.open(kCache);
    return (await cache.match(request, { ignoreSearch: true })) || (await cache.match('./')) || Response.error();
  }
}

// Every other file is the same for the whole version: once fetched, it is kept.
async function fromCacheFirst(request) {
  const cache = await caches.open(kCache);
  const cached = await cache.match(request);
  if (cached) return cached;
  const response = await fetch(request);
  if (response.status === 200 && response.type === 'basic') await cache.put(request, response.clone());
  return response;
}
