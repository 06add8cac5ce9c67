// What the game's C++ calls in the page: WebAudio, saving the data folder to IndexedDB, opening web
// addresses and reading the browser's language. Linked with --js-library.

var LibraryTalisman = {
  // Sound: one decoded buffer per file (its bytes fetched from where the page serves it: the asset
  // package only lists it), music and effects through their own gain nodes into one audio context.
  $TalismanAudio__deps: ['$FS', '$TalismanPaint'],
  $TalismanAudio__postset: "Module['talismanAudio'] = TalismanAudio;",
  $TalismanAudio: {
    ctx: null,
    musicGain: null,
    effectsGain: null,
    buffers: {},       // file -> Promise of an AudioBuffer (null when it cannot be decoded)
    music: null,       // {file, loop, source, startedAt, offset, paused}
    voices: {},        // voice -> the same, plus its own gain
    musicVolume: 1,
    effectsVolume: 1,
    suspended: false,
    played: [],        // every file that began to sound, in order (the page's tests read it)

    context: function() {
      if (TalismanAudio.ctx) return TalismanAudio.ctx;
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return null;
      var ctx = new Ctx();
      TalismanAudio.ctx = ctx;
      TalismanAudio.musicGain = ctx.createGain();
      TalismanAudio.musicGain.gain.value = TalismanAudio.musicVolume;
      TalismanAudio.musicGain.connect(ctx.destination);
      TalismanAudio.effectsGain = ctx.createGain();
      TalismanAudio.effectsGain.gain.value = TalismanAudio.effectsVolume;
      TalismanAudio.effectsGain.connect(ctx.destination);
      // Browsers keep a context silent until the person has tapped or typed on the page.
      var events = ['pointerdown', 'pointerup', 'touchend', 'keydown', 'click'];
      var unlock = function() {
        if (TalismanAudio.suspended) return;
        ctx.resume().then(function() {
          if (ctx.state !== 'running') return;
          events.forEach(function(e) { document.removeEventListener(e, unlock, true); });
        });
      };
      events.forEach(function(e) { document.addEventListener(e, unlock, true); });
      return ctx;
    },

    buffer: function(file) {
      var cached = TalismanAudio.buffers[file];
      if (cached) return cached;
      var ctx = TalismanAudio.context();
      var promise = TalismanAudio.bytesOf(file).then(
          function(bytes) {
            // The promise form of decodeAudioData is not everywhere; the callback form is.
            return new Promise(function(resolve) {
              ctx.decodeAudioData(bytes, resolve, function(e) {
                console.error('cannot decode ' + file + ': ' + (e && e.message ? e.message : e));
                resolve(null);
              });
            });
          },
          function(e) {
            console.error('cannot read ' + file + ': ' + ((e && e.message) || e));
            return null;
          });
      TalismanAudio.buffers[file] = promise;
      return promise;
    },

    // Resolves to FILE's bytes in an ArrayBuffer of their own (decoding takes it over): from the page's
    // package of sounds when it has the file (web/served_files.js), else fetched from the served asset
    // folder when the file is in it, else copied from the program's files.
    bytesOf: function(file) {
      var url = TalismanPaint.urlOf(file);
      var pack = typeof talismanSoundPack == 'object' ? talismanSoundPack : null;
      if (url && pack && pack.has(url)) return pack.bytesOf(url);
      return TalismanPaint.bytesOf(file).then(function(data) {
        return data instanceof ArrayBuffer ? data : data.slice().buffer;
      });
    },

    // Starts PLAYING (music or a voice) from its offset into its buffer.
    start: function(playing, buffer, gain) {
      var ctx = TalismanAudio.ctx;
      var source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = playing.loop;
      source.connect(gain);
      var offset = playing.loop ? playing.offset % buffer.duration : Math.min(playing.offset, buffer.duration);
      source.start(0, offset);
      playing.source = source;
      playing.buffer = buffer;
      playing.startedAt = ctx.currentTime - offset;
      if (playing.offset === 0) TalismanAudio.played.push(playing.file);
      return source;
    },

    // Stops PLAYING's source and keeps where it was, for a later resume.
    hold: function(playing) {
      if (!playing.source) return;
      playing.offset = TalismanAudio.ctx.currentTime - playing.startedAt;
      TalismanAudio.silence(playing);
    },

    // Stops PLAYING's source, if it has one, for good.
    silence: function(playing) {
      if (!playing || !playing.source) return;
      playing.source.onended = null;
      playing.source.stop();
      playing.source = null;
    },

    // Stops the voice PLAYING and lets its gain go; the caller forgets the voice.
    dropVoice: function(playing) {
      TalismanAudio.silence(playing);
      playing.gain.disconnect();
    },

    startVoice: function(voice, playing) {
      var source = TalismanAudio.start(playing, playing.buffer, playing.gain);
      source.onended = function() {
        if (TalismanAudio.voices[voice] === playing) delete TalismanAudio.voices[voice];
        playing.gain.disconnect();
      };
    },
  },

  talisman_audio_music_play__deps: ['$TalismanAudio'],
  talisman_audio_music_play: function(file, loop) {
    var ctx = TalismanAudio.context();
    if (!ctx) return;
    TalismanAudio.silence(TalismanAudio.music);
    var name = UTF8ToString(file);
    var playing = {file: name, loop: !!loop, source: null, offset: 0, paused: false};
    TalismanAudio.music = playing;
    TalismanAudio.buffer(name).then(function(buffer) {
      // Stopped or replaced while it was decoding: nothing to start.
      if (!buffer || TalismanAudio.music !== playing) return;
      playing.buffer = buffer;
      if (!playing.paused) TalismanAudio.start(playing, buffer, TalismanAudio.musicGain);
    });
  },

  talisman_audio_music_stop__deps: ['$TalismanAudio'],
  talisman_audio_music_stop: function() {
    TalismanAudio.silence(TalismanAudio.music);
    TalismanAudio.music = null;
  },

  talisman_audio_music_pause__deps: ['$TalismanAudio'],
  talisman_audio_music_pause: function() {
    var playing = TalismanAudio.music;
    if (!playing || playing.paused) return;
    playing.paused = true;
    TalismanAudio.hold(playing);
  },

  talisman_audio_music_resume__deps: ['$TalismanAudio'],
  talisman_audio_music_resume: function() {
    var playing = TalismanAudio.music;
    if (!playing || !playing.paused) return;
    playing.paused = false;
    if (playing.buffer) TalismanAudio.start(playing, playing.buffer, TalismanAudio.musicGain);
  },

  talisman_audio_music_volume__deps: ['$TalismanAudio'],
  talisman_audio_music_volume: function(volume) {
    TalismanAudio.musicVolume = volume;
    if (TalismanAudio.musicGain) TalismanAudio.musicGain.gain.value = volume;
  },

  talisman_audio_effect_play__deps: ['$TalismanAudio'],
  talisman_audio_effect_play: function(voice, file, volume, loop) {
    var ctx = TalismanAudio.context();
    if (!ctx) return;
    var gain = ctx.createGain();
    gain.gain.value = volume;
    gain.connect(TalismanAudio.effectsGain);
    var playing = {file: UTF8ToString(file), loop: !!loop, source: null, offset: 0, paused: false, gain: gain};
    TalismanAudio.voices[voice] = playing;
    TalismanAudio.buffer(playing.file).then(function(buffer) {
      if (!buffer || TalismanAudio.voices[voice] !== playing) {
        gain.disconnect();
        return;
      }
      playing.buffer = buffer;
      if (!playing.paused) TalismanAudio.startVoice(voice, playing);
    });
  },

  talisman_audio_effect_stop__deps: ['$TalismanAudio'],
  talisman_audio_effect_stop: function(voice) {
    var playing = TalismanAudio.voices[voice];
    if (!playing) return;
    TalismanAudio.dropVoice(playing);
    delete TalismanAudio.voices[voice];
  },

  talisman_audio_effects_stop__deps: ['$TalismanAudio'],
  talisman_audio_effects_stop: function() {
    for (var voice in TalismanAudio.voices) TalismanAudio.dropVoice(TalismanAudio.voices[voice]);
    TalismanAudio.voices = {};
  },

  talisman_audio_effects_pause__deps: ['$TalismanAudio'],
  talisman_audio_effects_pause: function() {
    for (var voice in TalismanAudio.voices) {
      var playing = TalismanAudio.voices[voice];
      if (playing.paused) continue;
      playing.paused = true;
      TalismanAudio.hold(playing);
    }
  },

  talisman_audio_effects_resume__deps: ['$TalismanAudio'],
  talisman_audio_effects_resume: function() {
    for (var voice in TalismanAudio.voices) {
      var playing = TalismanAudio.voices[voice];
      if (!playing.paused) continue;
      playing.paused = false;
      if (playing.buffer) TalismanAudio.startVoice(voice, playing);
    }
  },

  talisman_audio_effects_volume__deps: ['$TalismanAudio'],
  talisman_audio_effects_volume: function(volume) {
    TalismanAudio.effectsVolume = volume;
    if (TalismanAudio.effectsGain) TalismanAudio.effectsGain.gain.value = volume;
  },

  talisman_audio_preload__deps: ['$TalismanAudio'],
  talisman_audio_preload: function(file) {
    if (TalismanAudio.context()) TalismanAudio.buffer(UTF8ToString(file));
  },

  talisman_audio_suspend__deps: ['$TalismanAudio'],
  talisman_audio_suspend: function(suspended) {
    TalismanAudio.suspended = !!suspended;
    var ctx = TalismanAudio.ctx;
    if (!ctx) return;
    if (suspended) ctx.suspend();
    else ctx.resume();
  },

  // Saving: the data folder is IndexedDB-backed (mounted before main, see web/talisman_page.js).
  // One write to IndexedDB at a time; writes asked for meanwhile are folded into one more. The page
  // tells the player once when saving fails (storage blocked, a write refused) and when the site's
  // data were cleared while the game ran (the browser closes the database then: it is made again and
  // everything written anew). After the first stage clear it asks the browser to keep the data.
  $TalismanStorage__deps: ['$FS', '$IDBFS'],
  $TalismanStorage__postset: "Module['talismanStorage'] = TalismanStorage;",
  $TalismanStorage: {
    busy: false,
    again: false,
    saves: 0,           // writes finished (the page's tests wait on it)
    failed: false,      // the last write failed
    cleared: false,     // the database was closed under the game since the last write
    watched: null,      // the database whose closing is watched
    askedToKeep: false,
    // The data folder's database, once IndexedDB has opened it (the file system keeps it open).
    database: function() {
      var dir = Module['talismanDataDir'] || '/data';
      return IDBFS.dbs[dir] ? {dir: dir, db: IDBFS.dbs[dir]} : null;
    },
    watch: function() {
      var open = TalismanStorage.database();
      if (!open || open.db === TalismanStorage.watched) return;
      TalismanStorage.watched = open.db;
      open.db.addEventListener('close', function() {
        // Closed by the browser (the site's data cleared): the next write opens it anew.
        if (IDBFS.dbs[open.dir] === open.db) delete IDBFS.dbs[open.dir];
        TalismanStorage.cleared = true;
        TalismanStorage.flush();
      });
    },
    flush: function() {
      if (TalismanStorage.busy) {
        TalismanStorage.again = true;
        return;
      }
      TalismanStorage.busy = true;
      FS.syncfs(false, function(err) {
        TalismanStorage.busy = false;
        if (err) {
          console.warn('cannot save to IndexedDB: ' + ((err && err.message) || err));
          TalismanStorage.failed = true;
          TalismanStorage.tell('page.storageUnavailable');
        } else {
          TalismanStorage.saves++;
          TalismanStorage.failed = false;
          TalismanStorage.watch();
          if (TalismanStorage.cleared) TalismanStorage.tell('page.storageCleared');
          TalismanStorage.cleared = false;
          TalismanStorage.keepAfterFirstClear();
        }
        if (TalismanStorage.again) {
          TalismanStorage.again = false;
          TalismanStorage.flush();
        }
      });
    },
    tell: function(id) {
      if (Module['onStorageProblem']) Module['onStorageProblem'](id);
    },
    // After the first stage clear there is progress worth keeping: the browser is asked not to
    // drop the site's data when it runs short of space.
    keepAfterFirstClear: function() {
      if (TalismanStorage.askedToKeep || !navigator.storage || !navigator.storage.persist) return;
      var prefs;
      try {
        prefs = JSON.parse(FS.readFile((Module['talismanDataDir'] || '/data') + '/prefs.json', {encoding: 'utf8'}));
      } catch (e) {
        return;
      }
      if (!(prefs && prefs['clear'] >= 1)) return;
      TalismanStorage.askedToKeep = true;
      navigator.storage.persist().then(function(kept) { Module['talismanStorageKept'] = kept; }, function() {});
    },
    pending: function() { return TalismanStorage.busy || TalismanStorage.again; },
  },

  talisman_storage_flush__deps: ['$TalismanStorage'],
  talisman_storage_flush: function() {
    TalismanStorage.flush();
  },

  talisman_open_in_new_tab: function(address) {
    // noopener: the opened page gets no handle back to the game's.
    window.open(UTF8ToString(address), '_blank', 'noopener');
  },

  // Marks the first drawn frame for the page's start-up measurement and counts frames drawn, so
  // that a still screen can be seen to draw nothing.
  talisman_frame_drawn__deps: ['$TalismanPaint'],
  talisman_frame_drawn: function() {
    var counter = Module['talismanFrames'] = (Module['talismanFrames'] || 0) + 1;
    if (Module['onFrameDrawn']) Module['onFrameDrawn'](TalismanPaint.gl);
    if (counter === 1) {
      performance.mark('talisman-first-frame');
      if (Module['onFirstFrame']) Module['onFirstFrame']();
    }
  },

  // Tells the player the game could not start (the page would otherwise go on saying it loads).
  talisman_show_error: function(text) {
    if (Module['onGameError']) Module['onGameError'](UTF8ToString(text));
  },

  talisman_browser_language__deps: ['$stringToNewUTF8'],
  talisman_browser_language: function() {
    var lang = (typeof navigator !== 'undefined' && navigator.language) || 'en';
    return stringToNewUTF8(lang);
  },
};

mergeInto(LibraryManager.library, LibraryTalisman);
