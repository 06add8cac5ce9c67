// The page around the game: loads the saved data before the game starts, letterboxes the canvas to
// 9:16, forwards pointer, key and visibility events, and registers the service worker that keeps the
// game for offline play.
'use strict';

(function() {
  var canvas = document.getElementById('game');
  var status = document.getElementById('status');
  var ASPECT = 9 / 16;

  function say(text) {
    status.textContent = text;
    status.style.display = text ? '' : 'none';
  }

  // The largest 9:16 box that fits the window, in CSS pixels; the canvas has as many pixels as the
  // screen shows there.
  function fit() {
    var w = window.innerWidth, h = window.innerHeight;
    var cssW = Math.min(w, h * ASPECT), cssH = cssW / ASPECT;
    var ratio = window.devicePixelRatio || 1;
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
    canvas.width = Math.max(1, Math.round(cssW * ratio));
    canvas.height = Math.max(1, Math.round(cssH * ratio));
    // Before the game runs it reads the canvas's size itself.
    if (Module.calledRun) Module._talisman_resize(canvas.width, canvas.height, canvas.width / cssW);
  }

  // One pointer at a time reaches the game (the C++ side decides which); positions are relative
  // to the canvas in CSS pixels.
  var KINDS = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3};
  function pointer(e) {
    if (!Module.calledRun) return;
    if (e.type === 'pointerdown') {
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      // Moves and the release keep coming to the canvas when the finger leaves it.
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      canvas.focus();
    }
    var box = canvas.getBoundingClientRect();
    Module._talisman_pointer(KINDS[e.type], e.pointerId, e.clientX - box.left, e.clientY - box.top);
    e.preventDefault();
  }
  Object.keys(KINDS).forEach(function(type) { canvas.addEventListener(type, pointer, {passive: false}); });
  canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });

  document.addEventListener('keydown', function(e) {
    if (!Module.calledRun || e.repeat) return;
    if (e.key === 'Escape') Module._talisman_key(0);
    else if (e.key === 'Enter') Module._talisman_key(1);
    else return;
    e.preventDefault();
  });

  function saveNow() {
    if (Module.talismanStorage) Module.talismanStorage.flush();
  }
  document.addEventListener('visibilitychange', function() {
    if (Module.calledRun) Module._talisman_hidden(document.hidden ? 1 : 0);
    if (document.hidden) saveNow();
  });
  window.addEventListener('pagehide', saveNow);
  window.addEventListener('resize', fit);

  // The first screens' pictures (listed when the page was built: the opening of a first run and the
  // title of a returning player) are fetched and decoded while the program compiles; the painter
  // takes them from here, and decodes anything that failed here again itself.
  var earlyPictures = new Map();
  fetch('first_screens.json')
      .then(function(response) { return response.ok ? response.json() : {}; })
      .then(function(screens) {
        Object.keys(screens).forEach(function(screen) {
          screens[screen].forEach(function(url) {
            if (earlyPictures.has(url)) return;
            var image = new Image();
            image.src = url;
            earlyPictures.set(url, image.decode().then(
                function() { return image; },
                function() { return null; }));
          });
        });
      })
      .catch(function() {});

  window.Module = {
    talismanEarlyPictures: earlyPictures,
    canvas: canvas,
    preRun: [function() {
      // The saved data lives in IndexedDB; the game reads it as files, so it is loaded first.
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      addRunDependency('talisman-saved-data');
      FS.syncfs(true, function(err) {
        if (err) console.error('cannot load the saved data: ' + err);
        removeRunDependency('talisman-saved-data');
      });
    }],
    onFirstFrame: function() { say(''); },
    onGameError: function(text) { say('The game cannot start: ' + text); },
    print: function(text) { console.log(text); },
    // The game's log goes to standard error; only its errors are errors on the page's console.
    printErr: function(text) { (/^(error|talisman):/.test(text) ? console.error : console.warn)(text); },
    onAbort: function(what) { say('The game stopped: ' + what); },
    setStatus: function(text) { if (text) say(text); },
  };
  fit();

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('service_worker.js').catch(function(e) {
        console.error('no offline play: ' + e);
      });
    });
  }
})();
