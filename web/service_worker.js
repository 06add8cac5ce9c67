// Keeps every file of the game, so that once loaded it starts and plays with no network. The build
// fills in the file list and a version made from the files' contents: a new build installs a new
// cache and the old one is dropped when it takes over.
'use strict';

var CACHE = 'talisman-@VERSION@';
var FILES = @FILES@;

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(FILES); })
                      .then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(n) { return n.indexOf('talisman-') === 0 && n !== CACHE; })
                            .map(function(n) { return caches.delete(n); }));
  }).then(function() { return self.clients.claim(); }));
});

// The game's own files come from the cache; anything else goes to the network as usual.
self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    var key = request.mode === 'navigate' ? './' : request;
    return cache.match(key, {ignoreSearch: true}).then(function(hit) { return hit || fetch(request); });
  }));
});
