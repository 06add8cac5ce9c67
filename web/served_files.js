// The addresses of the page's files (tools/web_page.py puts this script inline in the page's head and
// fills in the list): each file but the page, its manifest, icons and service worker is served under a
// name made from its contents (NAME.HASH.EXT), so that a browser keeps it for good and a new version
// changes only the names of the files that changed.
'use strict';

window.talismanServed = (function() {
  var DIGESTS = @DIGESTS@;
  var SIZES = @SIZES@;  // the bytes of the files the program needs to start
  var FONTS = @FONTS@;  // each language's font files (assets/Fonts/fonts.json)
  // Returns where the page file PATH (relative to the page, e.g. "assets/Sprites/a.svg", not encoded)
  // is served; a file with no digest keeps its name.
  var served = function(path) {
    var digest = DIGESTS[path];
    if (!digest) return path;
    var slash = path.lastIndexOf('/'), dot = path.lastIndexOf('.');
    return dot > slash ? path.substring(0, dot) + '.' + digest + path.substring(dot) : path + '.' + digest;
  };
  served.sizes = SIZES;
  served.fonts = FONTS;
  return served;
})();

// The sounds, served in one package (all of them are fetched once the first frame is shown): the
// page takes each sound's bytes from it, and the service worker keeps it from the browser's cache.
window.talismanSoundPack = (function() {
  var PACK = @SOUNDS@;  // {url, files: [[address, type, length], ...]}, or null
  var places = {};
  var offset = 0;
  (PACK ? PACK.files : []).forEach(function(file) {
    places[file[0]] = [offset, file[2]];
    offset += file[2];
  });
  var bytes = null;
  function whole() {
    if (!bytes) {
      bytes = fetch(PACK.url).then(function(response) {
        if (!response.ok) throw new Error('cannot fetch ' + PACK.url + ' (HTTP ' + response.status + ')');
        return response.arrayBuffer();
      });
    }
    return bytes;
  }
  return {
    // True when the sound served at ADDRESS is in the package.
    has: function(address) { return Object.prototype.hasOwnProperty.call(places, address); },
    // Resolves to the sound's bytes, in an ArrayBuffer of their own.
    bytesOf: function(address) {
      var place = places[address];
      return whole().then(function(all) { return all.slice(place[0], place[0] + place[1]); });
    },
    // Resolves once the package is in (or could not be had); at once when there is none.
    settled: function() { return PACK ? whole().then(function() {}, function() {}) : Promise.resolve(); },
  };
})();
