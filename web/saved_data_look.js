// Looks at the saved data before the program loads it, as soon as the page's head is read
// (tools/web_page.py puts this script inline there): to know the first screen early, and whether
// there is anything to load. The saved data is kept in IndexedDB, in a database named after the data
// folder with one entry per file (its bytes in "contents"), as the program's file system keeps it. A
// first run has no database yet, and the look creates none (the game's first save does).
'use strict';

window.talismanSavedData = (function() {
  var DATA_DIR = '/data';
  var SAVED_FILES = 'FILE_DATA';
  var found = null;  // {kept: false} when there is no saved data, else {kept: true, prefs}
  var waiting = [];

  // DONE gets what was found; prefs are {} when they cannot be read here.
  function look(done) {
    var request, none = false;
    try {
      request = indexedDB.open(DATA_DIR);
    } catch (e) {
      done({kept: true, prefs: {}});
      return;
    }
    request.onupgradeneeded = function(e) {
      none = true;
      e.target.transaction.abort();
    };
    request.onerror = function(e) {
      e.preventDefault();
      done({kept: !none, prefs: {}});
    };
    request.onsuccess = function() {
      var db = request.result;
      var read = function(entry) {
        db.close();
        var prefs = {};
        try {
          prefs = JSON.parse(new TextDecoder().decode(entry.contents)) || {};
        } catch (e) {}
        done({kept: true, prefs: prefs});
      };
      try {
        var get = db.transaction([SAVED_FILES], 'readonly').objectStore(SAVED_FILES).get(DATA_DIR + '/prefs.json');
        get.onsuccess = function() { read(get.result); };
        get.onerror = function() { read(null); };
      } catch (e) {
        read(null);
      }
    };
  }

  look(function(what) {
    found = what;
    waiting.forEach(function(use) { use(what); });
    waiting = [];
  });
  return {
    dataDir: DATA_DIR,
    // Calls USE with what was found, at once when it is known already.
    use: function(use) {
      if (found) use(found);
      else waiting.push(use);
    },
  };
})();
