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
  var splash = document.getElementById('splash');
  var ASPECT = 9 / 16;
  var view = {left: 0, top: 0, width: 0, height: 0};  // the 9:16 view in CSS pixels (fit)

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
    view = {left: (w - cssW) / 2, top: (h - cssH) / 2, width: cssW, height: cssH};
    if (splash) {
      splash.style.left = view.left + 'px';
      splash.style.top = view.top + 'px';
      splash.style.width = cssW + 'px';
      splash.style.height = cssH + 'px';
    }
    placeOverlays();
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

  // The first paint (index.html's splash) shows the title's logo in the device's language and a bar
  // of the bytes of the program and its asset package received; a tap before the game takes it
  // makes the bar answer. It goes with the game's first frame.
  var received = {program: 0};
  var splashBar = document.getElementById('splash-bar');
  var splashFill = document.getElementById('splash-fill');
  // The table the game will pick for the browser's language (game/text_language.*): Japanese,
  // Simplified Chinese, else English.
  var language = (function() {
    var tag = (navigator.language || 'en').toLowerCase();
    if (/^ja\b/.test(tag)) return 'ja';
    if (/^zh-(hans|cn|sg)\b/.test(tag)) return 'zh-Hans';
    return 'en';
  })();
  document.getElementById('splash-logo').src =
      talismanServed('assets/Sprites/Front/title_logo_' + (language === 'zh-Hans' ? 'zh' : language) + '.svg');
  // That language's fonts are asked for now, at a low priority (after the program and its package):
  // the first frame's labels wait for them, and the program asks for them only once it runs (from the
  // browser's cache then).
  Object.keys(talismanServed.fonts[language] || {}).forEach(function(face) {
    fetch(talismanServed('assets/' + talismanServed.fonts[language][face]), {priority: 'low'}).catch(function() {});
  });
  function showProgress() {
    var sizes = talismanServed.sizes, expected = (sizes['talisman.wasm'] || 0) + (sizes['talisman.data'] || 0);
    var data = 0, downloads = Module.dataFileDownloads || {};
    for (var url in downloads) data += downloads[url].loaded || 0;
    if (expected > 0) splashFill.style.width = Math.min(100, 100 * (received.program + data) / expected) + '%';
  }
  var progressTimer = setInterval(showProgress, 100);
  function splashGone() {
    clearInterval(progressTimer);
    if (splash) splash.remove();
    splash = null;
  }
  document.addEventListener('pointerdown', function() {
    if (!splash || Module.calledRun) return;
    splashBar.classList.remove('tapped');
    void splashBar.offsetWidth;  // the animation starts again
    splashBar.classList.add('tapped');
  }, true);

  // The program's bytes as they come, for the bar: read from a copy of the response, so that the
  // browser compiles the response itself as it streams in (an answer with its address, whose
  // compiled code the browser can keep for the next visit).
  function counted(response) {
    if (!response.ok || !response.body) return response;
    var reader = response.clone().body.getReader();
    var pump = function() {
      reader.read().then(function(part) {
        if (part.done) return;
        received.program += part.value.byteLength;
        pump();
      }, function() {});
    };
    pump();
    return response;
  }

  // --- The page's own messages, in the game's words (the string tables' page.* ids) ---------------
  var noticeBox = document.getElementById('notice');
  var noticeButton = noticeBox.querySelector('button');
  var turnHint = document.getElementById('turn');
  var told = {};          // the messages shown this session, by id
  var noticeTimer = null;
  var kNoticeMs = 8000;   // a message without a button goes after this long (or a tap)

  // The game's words for ID; null before the game has started.
  function words(id) {
    if (!Module.calledRun || !Module._talisman_words) return null;
    return Module.ccall('talisman_words', 'string', ['string'], [id]);
  }

  // Shows message ID once a session; with ACTION, a button of the words BUTTON that runs it, and the
  // message stays until then. Before the game has started it waits for the first frame.
  function notice(id, button, action) {
    if (told[id]) return;
    if (words(id) === null) {
      firstFrameShown.then(function() { notice(id, button, action); });
      return;
    }
    told[id] = true;
    noticeBox.firstChild.textContent = words(id);
    noticeButton.style.display = action ? '' : 'none';
    noticeButton.onclick = action || null;
    if (action) noticeButton.textContent = words(button);
    noticeBox.dataset.id = id;
    noticeBox.style.display = 'block';
    placeOverlays();
    clearTimeout(noticeTimer);
    if (!action) noticeTimer = setTimeout(hideNotice, kNoticeMs);
  }
  function hideNotice() {
    noticeBox.style.display = 'none';
    noticeBox.dataset.id = '';
  }
  noticeBox.addEventListener('pointerdown', function(e) {
    if (e.target !== noticeButton && noticeButton.style.display === 'none') hideNotice();
  });

  // A phone held sideways letterboxes the upright view: a short hint says to turn it.
  function sideways() {
    return window.innerWidth > window.innerHeight && window.matchMedia &&
           window.matchMedia('(pointer: coarse)').matches;
  }
  function placeOverlays() {
    var showTurn = sideways() && words('page.turnPhone') !== null;
    if (showTurn) turnHint.textContent = words('page.turnPhone');
    turnHint.style.display = showTurn ? 'block' : 'none';
    [[turnHint, 0.04], [noticeBox, 0.62]].forEach(function(placed) {
      placed[0].style.left = view.left + view.width * 0.05 + 'px';
      placed[0].style.width = view.width * 0.9 + 'px';
      placed[0].style.top = view.top + view.height * placed[1] + 'px';
    });
  }

  // Saving that fails, or the site's data cleared under the game (web/library_talisman.js).
  function storageProblem(id) { notice(id); }

  // A WebGL context lost for good (the painter takes one that comes back): a message and a reload.
  var kMostLostMs = 3000;
  var lostTimer = null;
  function lostForGood() {
    if (document.hidden) {  // a hidden page may get it back once shown
      lostTimer = setTimeout(lostForGood, kMostLostMs);
      return;
    }
    notice('page.contextLost', 'page.reload', function() {
      saveNow();
      location.reload();
    });
  }
  canvas.addEventListener('webglcontextlost', function() {
    clearTimeout(lostTimer);
    lostTimer = setTimeout(lostForGood, kMostLostMs);
  });
  canvas.addEventListener('webglcontextrestored', function() {
    clearTimeout(lostTimer);
    if (noticeBox.dataset.id === 'page.contextLost') hideNotice();
    told['page.contextLost'] = false;
  });

  // The bands outside the view take the colours along the view's edges that face them, sampled from
  // a drawn frame now and then, and the browser's theme colour the top edge's.
  var kBandSamples = 6;
  var kBandEveryMs = 300;
  var bandsAt = -Infinity, bandsSet = '';
  var themeColour = document.querySelector('meta[name="theme-color"]');
  function colours(pixels, count) {
    var list = [];
    for (var i = 0; i < kBandSamples; ++i) {
      var at = 4 * Math.min(count - 1, Math.floor((i + 0.5) * count / kBandSamples));
      list.push('rgb(' + pixels[at] + ',' + pixels[at + 1] + ',' + pixels[at + 2] + ')');
    }
    return list;
  }
  function sampleBands(gl) {
    var now = performance.now();
    if (!gl || now - bandsAt < kBandEveryMs) return;
    bandsAt = now;
    var w = gl.drawingBufferWidth, h = gl.drawingBufferHeight;
    var across = window.innerWidth > view.width + 1;  // bands left and right, else above and below
    var count = across ? h : w, first = new Uint8Array(4 * count), second = new Uint8Array(4 * count);
    if (across) {
      gl.readPixels(0, 0, 1, h, gl.RGBA, gl.UNSIGNED_BYTE, first);
      gl.readPixels(w - 1, 0, 1, h, gl.RGBA, gl.UNSIGNED_BYTE, second);
    } else {
      gl.readPixels(0, h - 1, w, 1, gl.RGBA, gl.UNSIGNED_BYTE, first);
      gl.readPixels(0, 0, w, 1, gl.RGBA, gl.UNSIGNED_BYTE, second);
    }
    var a = colours(first, count), b = colours(second, count);
    if (across) {  // the columns were read bottom up
      a.reverse();
      b.reverse();
    }
    var set = across ?
        'linear-gradient(' + a.join(',') + ') left / 50% 100% no-repeat, linear-gradient(' + b.join(',') +
            ') right / 50% 100% no-repeat' :
        'linear-gradient(to right,' + a.join(',') + ') top / 100% 50% no-repeat, linear-gradient(to right,' +
            b.join(',') + ') bottom / 100% 50% no-repeat';
    if (set === bandsSet) return;
    bandsSet = set;
    document.body.style.background = set;
    document.documentElement.style.background = set;
    if (themeColour) themeColour.content = across ? a[0] : a[Math.floor(kBandSamples / 2)];
  }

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
    return WebAssembly.compileStreaming(fetch(url, {credentials: 'same-origin'}).then(counted)).catch(function() {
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
      addRunDependency('talisman-version');
      // A new version taking over reloads the page; should it not within kMostTakeOverMs, this one plays.
      versionChecked.then(function(takingOver) {
        var go = function() { removeRunDependency('talisman-version'); };
        if (takingOver) setTimeout(go, kMostTakeOverMs);
        else go();
      });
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
          if (err) {
            console.warn('cannot load the saved data: ' + ((err && err.message) || err));
            storageProblem('page.storageUnavailable');
          } else {
            Module.talismanStorage.watch();
          }
          removeRunDependency('talisman-saved-data');
        });
      });
    }],
    onFirstFrame: function() {
      say('');
      splashGone();
      firstFrameIn();
      placeOverlays();
    },
    onFrameDrawn: sampleBands,
    onStorageProblem: storageProblem,
    talismanDataDir: DATA_DIR,
    onGameError: function(text) { say('The game cannot start: ' + text); },
    print: function(text) { console.log(text); },
    // The game's log goes to standard error; only its errors are errors on the page's console.
    printErr: function(text) { (/^(error|talisman):/.test(text) ? console.error : console.warn)(text); },
    onAbort: function(what) { say('The game stopped: ' + what); },
  };
  fit();

  // One session runs one version. A new version the service worker fetched in the background waits;
  // it is offered at a calm moment (the title or the stage select: "a new version is ready —
  // restart"), and at the next visit it takes over before the game starts and the page loads again
  // from it (the old version's files go with its cache, so a session that went on would miss them).
  function takeOver(worker) {
    navigator.serviceWorker.addEventListener('controllerchange', function() { location.reload(); });
    worker.postMessage('take-over');
  }
  // The game's screens where a restart loses nothing: the title (with the opening over it on a first
  // run: not then) and the stage select, by their scene objects.
  function active(name) {
    return JSON.parse(Module.ccall('talisman_probe', 'string', ['string'], ['active ' + name])).value === 1;
  }
  function calm() {
    if (!Module.calledRun || Module.talismanFrames === undefined) return false;
    return (active('StartscreenOBJ') && !active('opening')) || active('stageselectscleen');
  }
  var kCalmCheckMs = 1000;
  function offerUpdate(registration) {
    var timer = setInterval(function() {
      if (!registration.waiting) return;
      if (!calm()) return;
      clearInterval(timer);
      notice('page.updateReady', 'page.restart', function() {
        hideNotice();
        saveNow();
        var waitSaved = setInterval(function() {
          if (Module.talismanStorage && Module.talismanStorage.pending()) return;
          clearInterval(waitSaved);
          takeOver(registration.waiting);
        }, 50);
      });
    }, kCalmCheckMs);
  }
  // The game starts only once this is known (preRun below): a waiting version takes over first.
  var versionChecked = Promise.resolve(false);
  var kMostTakeOverMs = 3000;
  if ('serviceWorker' in navigator && navigator.serviceWorker.controller) {
    versionChecked = navigator.serviceWorker.getRegistration().then(function(registration) {
      if (!registration || !registration.waiting) return false;
      takeOver(registration.waiting);
      return true;
    }, function() { return false; });
  }

  // The service worker is registered once the first frame is shown and the sounds (fetched from
  // then on) are in: it takes what the page fetched from the browser's cache instead of fetching it
  // again, and does not compete with the page's own fetches.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    firstFrameShown.then(function() { return talismanSoundPack.settled(); }).then(function() {
      navigator.serviceWorker.register('service_worker.js').then(function(registration) {
        if (!navigator.serviceWorker.controller) return;  // the first version: nothing to offer
        if (registration.waiting) offerUpdate(registration);
        registration.addEventListener('updatefound', function() {
          var installing = registration.installing;
          installing.addEventListener('statechange', function() {
            if (installing.state === 'installed') offerUpdate(registration);
          });
        });
      }, function(e) {
        console.error('no offline play: ' + e);
      });
    });
  }
})();
