// Gives the program node's own environment instead of emscripten's stand-in one, so that LANG,
// HOME, XDG_DATA_HOME and TALISMAN_ASSETS mean what they mean to the native binary.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name of ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_']) ENV[name] = undefined;
  Object.assign(ENV, process.env);
});
