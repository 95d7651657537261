// The page's service worker: it keeps every file of one build in a cache of
// its own, so the game starts from the cache online and offline. VERSION and
// FILES (each file with its SHA-256) are written above by
// scripts/web/make-page.py; a new build changes them, and the browser installs
// the new worker beside the running one. It waits until no page of the old
// build is open, so the next start is the new build whole: a page never gets
// files of two builds.
'use strict';
const CACHE = 'ringtoss-' + VERSION;
const SCOPE = new URL('./', self.location).href;
const LISTED = new Set(FILES.map(([name]) => new URL(name, SCOPE).href));

async function sha256(buffer) {
  const digest = await crypto.subtle.digest('SHA-256', buffer);
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file of this build, checked against its hash: the HTTP cache may hold an
// older copy, and a server mid-update may send the next build's, so a
// mismatch is fetched once more past every cache, then refused.
async function fetchChecked(name, hash) {
  for (const cache of ['no-cache', 'reload']) {
    const response = await fetch(new URL(name, SCOPE), { cache });
    if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
    const body = await response.arrayBuffer();
    if ((await sha256(body)) === hash) {
      return new Response(body, { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } });
    }
  }
  throw new Error(name + ' is not the file of this build');
}

// Everything or nothing: a failed or cut download fails the install, and
// the build before (or the network) keeps serving the page.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(FILES.map(([name, hash]) => fetchChecked(name, hash)));
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map(([name], i) => cache.put(new URL(name, SCOPE), responses[i])));
  })());
});

// The old builds' caches go once this one is in charge.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('ringtoss-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page (whatever its query) and this build's files from the cache;
// anything else (a check's input script) from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  if (url.href === SCOPE) url.href = SCOPE + 'index.html';
  if (!LISTED.has(url.href)) return;
  event.respondWith((async () => {
    const cached = await caches.open(CACHE).then((cache) => cache.match(url.href));
    return cached || fetch(request);
  })());
});
