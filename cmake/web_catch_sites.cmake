# The functions that may catch exceptions in the WebAssembly build. Exceptions there go through
# JavaScript: in a function allowed to catch, every call that may throw is made through a JavaScript
# trampoline, which made the engine's start several times slower than native; elsewhere calls are
# direct. A throw still unwinds to the nearest listed caller, but the frames it passes through that
# are not listed run no destructors: what they own leaks. That is accepted where the process ends or
# what they were building is dropped (a scene or object that failed to load, a game that failed to
# start); a frame whose destructors restore state, close files or unregister something an exception
# may pass must be listed too.
#
# Each entry is a symbol name (what the compiler's exception pass matches) with the function it is;
# the names carry libc++'s and nlohmann-json's ABI namespaces (std::__2, json_abi_v3_11_2), so a new
# version of either renames them. Every function listed is marked CATCH_SITE or CLEANUP_SITE in its
# source (engine/catch_site.h), which keeps it out of line on the web; tools/web_catch_sites.py (the
# test web.catch_sites) checks that every function with a catch is marked, that every marked function
# is listed and that every listed name is defined.
set(web_catch_sites
  # main (the page's, the first screens' lister's and the painter check's): emscripten adds
  # __original_main, which an argument-less main is compiled to.
  main
  # engine::Engine::guarded(std::function<void()> const&): every callback into the game
  _ZN6engine6Engine7guardedERKNSt3__28functionIFvvEEE
  # engine::Assets::readJson(std::string const&) const: a JSON file that does not parse
  _ZNK6engine6Assets8readJsonERKNSt3__212basic_stringIcNS1_11char_traitsIcEENS1_9allocatorIcEEEE
  # engine::readingAsset(LoadContext&, std::function<void()> const&) (static): a JSON value of the
  # wrong kind while a scene or template is built
  _ZN6engineL12readingAssetERNS_11LoadContextERKNSt3__28functionIFvvEEE
  # engine::readValue(json const&, Sprite const*&, LoadContext&): a sprite that is not there
  _ZN6engine9readValueERKN8nlohmann16json_abi_v3_11_210basic_jsonINSt3__23mapENS3_6vectorENS3_12basic_stringIcNS3_11char_traitsIcEENS3_9allocatorIcEEEEbxydS9_NS1_14adl_serializerENS5_IhNS9_IhEEEEEERPKNS_6SpriteERNS_11LoadContextE
  # engine::readValue(json const&, AnimationClip&, LoadContext&): a clip file that is not there
  _ZN6engine9readValueERKN8nlohmann16json_abi_v3_11_210basic_jsonINSt3__23mapENS3_6vectorENS3_12basic_stringIcNS3_11char_traitsIcEENS3_9allocatorIcEEEEbxydS9_NS1_14adl_serializerENS5_IhNS9_IhEEEEEERNS_13AnimationClipERNS_11LoadContextE
  # The loader's builders own the objects built so far (CLEANUP_SITE): a GameObject's destructor
  # takes its components out of the engine's table of live components, so a tree that fails half
  # built must be destroyed, not only dropped.
  # engine::buildTree(Engine&, json const&, LoadContext&)
  _ZN6engine9buildTreeERNS_6EngineERKN8nlohmann16json_abi_v3_11_210basic_jsonINSt3__23mapENS5_6vectorENS5_12basic_stringIcNS5_11char_traitsIcEENS5_9allocatorIcEEEEbxydSB_NS3_14adl_serializerENS7_IhNSB_IhEEEEEERNS_11LoadContextE
  # engine::buildTemplate(Engine&, json const&, LoadContext&) (static)
  _ZN6engineL13buildTemplateERNS_6EngineERKN8nlohmann16json_abi_v3_11_210basic_jsonINSt3__23mapENS5_6vectorENS5_12basic_stringIcNS5_11char_traitsIcEENS5_9allocatorIcEEEEbxydSB_NS3_14adl_serializerENS7_IhNSB_IhEEEEEERNS_11LoadContextE
  # engine::buildScene(Engine&, json const&, LoadContext&) (static)
  _ZN6engineL10buildSceneERNS_6EngineERKN8nlohmann16json_abi_v3_11_210basic_jsonINSt3__23mapENS5_6vectorENS5_12basic_stringIcNS5_11char_traitsIcEENS5_9allocatorIcEEEEbxydSB_NS3_14adl_serializerENS7_IhNSB_IhEEEEEERNS_11LoadContextE
  # items::DragScript::SwipeEventTrigger(): puts the slot back when a stage fails on a drop
  _ZN5items10DragScript17SwipeEventTriggerEv
  # app::runHeadless(Options const&): a game that cannot start
  _ZN3app11runHeadlessERKNS_7OptionsE
  # app::checkAllAssets(Options const&, DecodeCheck const&): an asset that cannot be read
  _ZN3app14checkAllAssetsERKNS_7OptionsERKNSt3__28functionIFNS3_12basic_stringIcNS3_11char_traitsIcEENS3_9allocatorIcEEEERKSA_EEE
  # app::stringProblems(engine::Assets&, bool): a string table that cannot be read
  _ZN3app14stringProblemsERN6engine6AssetsEb
  # app::runScript(std::vector<ScriptLine> const&, engine::Engine&, FrameDriver&): a failed script line
  _ZN3app9runScriptERKNSt3__26vectorINS_10ScriptLineENS0_9allocatorIS2_EEEERN6engine6EngineERNS_11FrameDriverE
  # app::runMonkey(MonkeyRun const&, engine::Engine&, FrameDriver&): the random player found a fault
  _ZN3app9runMonkeyERKNS_9MonkeyRunERN6engine6EngineERNS_11FrameDriverE
  # app::WebGlPainter::useFontsOf(engine::Engine&): a font list that cannot be read
  _ZN3app12WebGlPainter10useFontsOfERN6engine6EngineE
)
list(JOIN web_catch_sites "," web_catch_sites_joined)
# Read by the compiler's exception pass for every source, and by the link for the system libraries.
add_compile_options("-sEXCEPTION_CATCHING_ALLOWED=[${web_catch_sites_joined}]")
add_link_options("-sEXCEPTION_CATCHING_ALLOWED=[${web_catch_sites_joined}]")
