// Keeps what the game needs to start and play with no network. The build (tools/web_page.py) fills in
// what it keeps and a version made from it. Every file but the page, its manifest and icons is named
// after its contents, so a file of that name never changes: one that an earlier version kept or that
// the browser has fetched already (the page asked for it moments ago) is taken from there, and a new
// version fetches only the files that changed. A new version waits until the page lets it take over
// (web/talisman_page.js offers the player a restart, or takes it before the next visit's game starts),
// so that one session runs one version from start to end.
'use strict';

var CACHE = 'talisman-@VERSION@';
var FRESH = @FRESH@;  // asked for by a fixed name: fetched anew
var FILES = @FILES@;  // named after their contents
// The pictures and the sounds, each in one package: [{url, files: [[address, type, length], ...]}].
var PACKS = @PACKS@;
// Kept once the page has fetched them (the fonts: a player needs only the language's).
var LAZY = @LAZY@;
// Packages whose changed files are at most this share of their bytes are not fetched whole: the
// changed files are fetched one by one.
var kMostFetchedApart = 0.5;

function absolute(url) { return new URL(url, self.registration.scope).href; }
var lazy = new Set(LAZY.map(absolute));

// Resolves to a response for URL from an earlier version's cache, or from the browser's own cache,
// or null.
function kept(url) {
  return caches.match(url).then(function(hit) {
    if (hit) return hit;
    return fetch(url, {cache: 'only-if-cached', mode: 'same-origin'}).then(function(response) {
      return response.ok ? response : null;
    }, function() { return null; });
  });
}

function fetched(url, init) {
  return fetch(url, init).then(function(response) {
    if (!response.ok) throw new Error('cannot fetch ' + url + ' (HTTP ' + response.status + ')');
    return response;
  });
}

// Puts every file of PACK in CACHE: taken apart from the package when the browser has it already (the
// page fetched it) or when the files not kept are most of it; else those kept as they are and the
// rest fetched one by one.
function keepPack(cache, pack) {
  var apart = function(bytes, hits) {
    var at = 0;
    return Promise.all(pack.files.map(function(file, i) {
      var body = bytes.slice(at, at + file[2]);
      at += file[2];
      if (hits && hits[i]) return cache.put(file[0], hits[i]);
      return cache.put(file[0], new Response(body, {headers: {'Content-Type': file[1]}}));
    }));
  };
  var whole = function(response) { return response.arrayBuffer(); };
  return kept(pack.url).then(function(hit) {
    if (hit) return whole(hit).then(function(bytes) { return apart(bytes, null); });
    return Promise.all(pack.files.map(function(file) { return kept(file[0]); })).then(function(hits) {
      var total = 0, missing = 0;
      pack.files.forEach(function(file, i) {
        total += file[2];
        if (!hits[i]) missing += file[2];
      });
      if (missing > total * kMostFetchedApart) {
        return fetched(pack.url).then(whole).then(function(bytes) { return apart(bytes, hits); });
      }
      return Promise.all(pack.files.map(function(file, i) {
        if (hits[i]) return cache.put(file[0], hits[i]);
        return fetched(file[0]).then(function(r) { return cache.put(file[0], r); });
      }));
    });
  });
}

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    var fresh = FRESH.map(function(url) {
      return fetched(url, {cache: 'no-cache'}).then(function(r) { return cache.put(url, r); });
    });
    var files = FILES.map(function(url) {
      return kept(url).then(function(hit) {
        return hit ? cache.put(url, hit) : fetched(url).then(function(r) { return cache.put(url, r); });
      });
    });
    var fonts = LAZY.map(function(url) {
      return kept(url).then(function(hit) { return hit && cache.put(url, hit); });
    });
    return Promise.all(fresh.concat(files, fonts, PACKS.map(function(pack) { return keepPack(cache, pack); })));
  }));
});

// The page lets a waiting version take over (at a restart, or before a visit's game starts).
self.addEventListener('message', function(event) {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(n) { return n.indexOf('talisman-') === 0 && n !== CACHE; })
                            .map(function(n) { return caches.delete(n); }));
  }).then(function() { return self.clients.claim(); }));
});

// The game's own files come from this version's cache; anything else goes to the network as usual,
// and a font the page fetches is kept.
self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    var navigation = request.mode === 'navigate';
    return cache.match(navigation ? './' : request, {ignoreSearch: navigation}).then(function(hit) {
      if (hit) return hit;
      return fetch(request).then(function(response) {
        if (response.ok && lazy.has(request.url)) cache.put(request, response.clone());
        return response;
      });
    });
  }));
});
