//# allFunctionsCalledOnLoad
// (That first line asks the browser to compile this script's functions as it loads, off the page's
// thread, rather than each at its first call: most of them run while the page starts.)
// The page around the game: compiles the program while its script loads, decodes the first screen's
// pictures meanwhile, loads the saved data before the game starts, letterboxes the canvas to 9:16,
// forwards pointer, key and visibility events, and registers the service worker that keeps the game
// for offline play.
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

  // The program is fetched and compiled from here, while its script (talisman.js) is still loading
  // and running; the script then only instantiates it (Module.instantiateWasm below). A server that
  // does not say application/wasm gets it compiled from its bytes instead of as it streams in.
  function compileProgram(url) {
    var bytes = function() {
      return fetch(url, {credentials: 'same-origin'}).then(function(response) {
        if (!response.ok) throw new Error('cannot fetch ' + url + ' (HTTP ' + response.status + ')');
        return response.arrayBuffer();
      });
    };
    if (!WebAssembly.compileStreaming) return bytes().then(WebAssembly.compile);
    return WebAssembly.compileStreaming(fetch(url, {credentials: 'same-origin'})).catch(function() {
      return bytes().then(WebAssembly.compile);
    });
  }
  var program = compileProgram(talismanServed('talisman.wasm'));

  // What the page's head found of the saved data (web/saved_data_look.js).
  var savedData = window.talismanSavedData;
  var DATA_DIR = savedData.dataDir;
  var savedFound = null;
  savedData.use(function(found) { savedFound = found; });

  // The first screens' pictures (listed when the page was built: the opening of a first run and the
  // title of a returning player) are fetched and decoded while the program compiles, only those of
  // the screen the saved preferences lead to; the painter takes them from here, and decodes anything
  // that failed here again itself.
  var firstFrameIn;
  var firstFrameShown = new Promise(function(resolve) { firstFrameIn = resolve; });

  var earlyPictures = new Map();
  var firstScreens = null;  // the list, once fetched
  var firstPicturesIn;      // called once every early picture is decoded or has failed
  var firstPictures = new Promise(function(resolve) { firstPicturesIn = resolve; });
  // The program waits for the early pictures (below), but not for a list or a picture that does not
  // come: the painter waits for its pictures itself.
  var kMostPictureWaitMs = 2000;
  setTimeout(function() { firstPicturesIn(); }, kMostPictureWaitMs);

  // Each early picture is {decoded: a promise of the image or null, image: the image once decoded}.
  function decodeEarly(url) {
    if (earlyPictures.has(url)) return;
    var image = new Image();
    image.src = url;
    var picture = {image: null};
    picture.decoded = image.decode().then(function() {
      picture.image = image;
      return image;
    }, function() { return null; });
    earlyPictures.set(url, picture);
  }

  function decodeFirstScreen() {
    if (!firstScreens || !savedFound) return;
    // A player with the preference at anything but 0 returns, as the game reads it.
    var value = savedFound.prefs && savedFound.prefs[firstScreens['returning-preference']];
    var screen = Number.isInteger(value) && value !== 0 ? 'returning' : 'first-run';
    Module.talismanFirstScreen = screen;
    (firstScreens[screen] || []).forEach(decodeEarly);
    var decoding = Array.from(earlyPictures.values(), function(picture) { return picture.decoded; });
    Promise.all(decoding).then(firstPicturesIn);
  }

  fetch(talismanServed('first_screens.json'))
      .then(function(response) { return response.ok ? response.json() : {}; })
      .catch(function() { return {}; })
      .then(function(screens) {
        firstScreens = screens;
        decodeFirstScreen();
      });
  savedData.use(decodeFirstScreen);

  window.Module = {
    talismanEarlyPictures: earlyPictures,
    talismanFirstScreen: '',  // the screen whose pictures were decoded early (the page's tests read it)
    canvas: canvas,
    // The asset package (and any other file the loader asks for) under its served name.
    locateFile: function(path, prefix) { return prefix + talismanServed(path); },
    instantiateWasm: function(imports, receive) {
      program.then(function(module) {
        return WebAssembly.instantiate(module, imports).then(function(instance) { return [instance, module]; });
      }).then(function(made) { receive(made[0], made[1]); }, function(e) {
        say('The game cannot start: ' + ((e && e.message) || e));
        console.error('cannot start the program: ' + e);
      });
      return {};
    },
    // The game reads the saved data as files, so it is loaded into the data folder before main (that
    // needs the program's memory: preRun). With none saved there is nothing to load.
    // Main also waits for the early pictures: from its start to the game's the page's one thread is
    // the program's, so pictures not decoded by then would only be decoded after it, and the first
    // frame needs them.
    preRun: [function() {
      addRunDependency('talisman-first-pictures');
      firstPictures.then(function() { removeRunDependency('talisman-first-pictures'); });
      FS.mkdir(DATA_DIR);
      FS.mount(IDBFS, {}, DATA_DIR);
      addRunDependency('talisman-saved-data');
      savedData.use(function(found) {
        if (!found.kept) {
          removeRunDependency('talisman-saved-data');
          return;
        }
        FS.syncfs(true, function(err) {
          if (err) console.error('cannot load the saved data: ' + err);
          removeRunDependency('talisman-saved-data');
        });
      });
    }],
    onFirstFrame: function() {
      say('');
      firstFrameIn();
    },
    onGameError: function(text) { say('The game cannot start: ' + text); },
    print: function(text) { console.log(text); },
    // The game's log goes to standard error; only its errors are errors on the page's console.
    printErr: function(text) { (/^(error|talisman):/.test(text) ? console.error : console.warn)(text); },
    onAbort: function(what) { say('The game stopped: ' + what); },
  };
  fit();

  // One session runs one version. A new version the service worker fetched in the background waits;
  // at the next visit it takes over before the game starts, and the page loads again from it (the
  // old version's files go with its cache, so a session that went on would miss them).
  if ('serviceWorker' in navigator && navigator.serviceWorker.controller) {
    navigator.serviceWorker.getRegistration().then(function(registration) {
      if (!registration || !registration.waiting || Module.calledRun) return;
      navigator.serviceWorker.addEventListener('controllerchange', function() { location.reload(); });
      registration.waiting.postMessage('take-over');
    });
  }

  // The service worker is registered once the first frame is shown and the sounds (fetched from
  // then on) are in: it takes what the page fetched from the browser's cache instead of fetching it
  // again, and does not compete with the page's own fetches.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    firstFrameShown.then(function() { return talismanSoundPack.settled(); }).then(function() {
      navigator.serviceWorker.register('service_worker.js').catch(function(e) {
        console.error('no offline play: ' + e);
      });
    });
  }
})();
