// The site's service worker: every file of one build kept in a cache of
// that build's own, so the page opens with no network after one visit.
//
// - The build writes the list of the site's files with the revision of each
//   (the SHA-256 of its bytes) in place of the empty one below, so any
//   changed file makes a new worker, which the browser finds on a visit.
// - Installing fetches every file afresh from the site and keeps the set
//   only when each file's bytes have the revision listed: a host caught
//   between two builds, or a cache on the way holding an older file, fails
//   the install, and the build before stays whole until a later visit.
// - A request is answered from this build's cache; a file asked for under
//   a revision this build has not got (a page of the build before, still
//   loading as this one takes over) from the cache of the build that has
//   it, else from the network only when the bytes are that revision's.
// - It takes over from the build before when the site's one open page
//   asks it to (worker_registration.js), and then drops the caches of the
//   builds older than that one.
'use strict';

// Filled in by the build (build/offline_site.cjs): each file's path in the
// site and its revision, and the revision of the whole list.
const precache = [];
const buildRevision = '';
const cacheName = `quorvane ${buildRevision}`;

// Each file is kept under its revision, so the cache of any build can be
// asked for the bytes of one revision.
function keptUrl(file, revision = file.revision) {
  return `${new URL(file.url, self.registration.scope).href}?revision=${revision}`;
}

async function revisionOf(response) {
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The cache is made only once every file has come and been checked, and
// taken away again if storing them fails part way.
async function fetchWhole() {
  const fetched = await Promise.all(
    precache.map(async (file) => {
      const response = await fetch(new URL(file.url, self.registration.scope), { cache: 'no-cache' });
      if (!response.ok) throw new Error(`${file.url}: status ${response.status}`);
      if ((await revisionOf(response)) !== file.revision) throw new Error(`${file.url}: not the bytes of this build`);
      // A host that answers index.html by a redirect to the folder: a page
      // cannot be opened from a response that was redirected, so the bytes
      // are kept as a plain answer.
      if (response.redirected) {
        return [file, new Response(await response.blob(), { status: response.status, headers: response.headers })];
      }
      return [file, response];
    }),
  );
  const cache = await caches.open(cacheName);
  try {
    await Promise.all(fetched.map(([file, response]) => cache.put(keptUrl(file), response)));
  } catch (failure) {
    await caches.delete(cacheName);
    throw failure;
  }
}

self.addEventListener('install', (event) => event.waitUntil(fetchWhole()));

// A page that has its program asks this worker to take over; it does so
// only when that page is the site's one window. While other pages are
// open one of them may be loading, and a page whose files began with one
// build must end with it: the browser hands over by itself once they close.
self.addEventListener('message', (event) => {
  if (event.data !== 'take over') return;
  event.waitUntil(
    self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then((windows) => {
      if (windows.length <= 1) return self.skipWaiting();
      return undefined;
    }),
  );
});

// The build before this one keeps its cache: a page of it may still be
// loading (its index.html names every file under that build's revision),
// and is answered whole from there. Builds older than that go.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) => {
      // The names come in the order the caches were made.
      const others = names.filter((name) => name !== cacheName);
      return Promise.all(others.slice(0, -1).map((name) => caches.delete(name)));
    }),
  );
});

// The file of the site a request names: the start page for the folder
// itself; a query is the page's own business, except a revision.
function listedFile(url) {
  if (!url.href.startsWith(self.registration.scope)) return null;
  let path = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (path === '') path = 'index.html';
  return precache.find((file) => file.url === path) || null;
}

async function answer(request, url, file) {
  const asked = url.searchParams.get('revision');
  if (asked === null || asked === file.revision) {
    const kept = await caches.match(keptUrl(file), { cacheName });
    if (kept) return kept;
    return fetch(request);
  }
  const elsewhere = await caches.match(keptUrl(file, asked));
  if (elsewhere) return elsewhere;
  const response = await fetch(request, { cache: 'no-cache' });
  if (response.ok && (await revisionOf(response)) !== asked) {
    return new Response(`${file.url}: the site now holds another build; reload the page`, {
      status: 409,
      headers: { 'Content-Type': 'text/plain; charset=utf-8' },
    });
  }
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const file = listedFile(url);
  if (file) event.respondWith(answer(request, url, file));
});
