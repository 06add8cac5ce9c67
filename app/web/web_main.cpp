// The game in a browser page: set up as in a window, stepped once per animation frame by the real
// time since the frame before (clamped), on one thread. The page (web/talisman_page.js) forwards
// pointer, key, size and visibility events here and has the data folder loaded from IndexedDB
// before main runs.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner/frame_time.h"
#include "app/runner/game_setup.h"
#include "app/web/page_probe.h"
#include "app/web/web_audio_backend.h"
#include "app/web/web_pointer.h"
#include "app/web/webgl_painter.h"
#include "engine/engine.h"
#include "engine/files.h"

extern "C" {
// Implemented in web/library_talisman.js.
void talisman_storage_flush();
void talisman_open_in_new_tab(const char* address);
char* talisman_browser_language();
void talisman_frame_drawn();
void talisman_show_error(const char* text);
}

namespace app {

namespace {

// Where the page mounts the IndexedDB-backed data folder and the preloaded asset package.
constexpr const char* kDataDir = "/data";
constexpr const char* kAssetDir = "/assets";
constexpr const char* kCanvas = "#game";  // opened early by app/web/webgl_painter.js, by its id
// The asset folder as the page serves it: the pictures, sounds and fonts the browser decodes come
// from there.
constexpr const char* kAssetUrl = "assets";
// The pictures and sounds of the asset folder, one a line: the package lists them instead of holding
// their bytes, which the browser fetches itself.
constexpr const char* kServedList = "/served-assets.txt";

std::set<std::string, std::less<>> servedAssets() {
  std::set<std::string, std::less<>> files;
  std::string text, why;
  if (!engine::readWholeFile(kServedList, text, why)) return files;
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) files.emplace(text, start, end - start);
    start = end + 1;
  }
  return files;
}

std::string browserLanguage() {
  char* tag = talisman_browser_language();
  std::string code = engine::Device::languageFromLocale(tag ? tag : "en");
  std::free(tag);
  return code;
}

class WebGame {
 public:
  explicit WebGame(const Options& options) : game_(options), pointer_(game_.engine().input()) {
    engine::Engine& engine = game_.engine();
    engine.assets().setListedFiles(servedAssets());
    engine.device().setUrlLauncher([](const std::string& address) { talisman_open_in_new_tab(address.c_str()); });
    auto log = [&engine](const std::string& text) { engine.device().log(text); };
    auto audio = std::make_unique<WebAudioBackend>(engine.assets(), log);
    audio_ = audio.get();
    engine.audio().setBackend(std::move(audio));
    // Preferences and analytics are written to the data folder as they change; each write is kept
    // in IndexedDB once the frame that made it is over.
    engine.trace().setListener([this](const std::string& text) {
      if (text.rfind("prefs ", 0) == 0 || text.rfind("analytics ", 0) == 0) unsaved_ = true;
    });
    // So is the room's recording, at each release and key (its steps go along with those).
    engine.recorder().setWrittenListener([this] { unsaved_ = true; });
    // What taps reached, for the page's tests to see that a tap did what it was meant to.
    engine.setMethodListener([this](engine::Component&, std::string_view method, const engine::MethodArg&) {
      if (reached_.size() < kMaxReached) reached_.emplace_back(method);
    });
  }

  // Returns the handlers reached since the last call, as a JSON array, and forgets them.
  std::string takeReached() {
    std::string list = nlohmann::json(reached_).dump();
    reached_.clear();
    return list;
  }

  engine::Engine& engine() { return game_.engine(); }
  WebPointer& pointer() { return pointer_; }

  // Opens the painter on the canvas and runs start-up's first frame; an EngineError says what failed.
  void start() {
    engine::Engine& engine = this->engine();
    std::string error;
    painter_ = WebGlPainter::open({kCanvas, kAssetDir, kAssetUrl},
                                  [&engine](const std::string& text) { engine.device().log(text); }, error);
    if (!painter_) throw engine::EngineError(error);
    game_.chooseLanguage();
    painter_->useFontsOf(engine);  // the language's fonts load while the main scene is read
    game_.loadMainScene();
    engine.step();  // start-up's first frame, with the fixed step as in the window
    painter_->preload(engine);  // its pictures decode while the page goes on loading
    // For the start-up measurement (bench/web): the game has started; the pictures the page decoded
    // early are ready, so its first frame is drawn here unless it waits for the fonts.
    EM_ASM(performance.mark('talisman-started'));
    afterFrame();
  }

  // One animation frame: steps by the real time since the last one, clamped. While the frame drawn
  // last waits for pictures or the font, the game is not stepped (and that time is not played), so
  // that what a new screen shows first is its first frame.
  void frame(double nowMs) {
    if (hidden_) return;
    double dt = frameStepSeconds((nowMs - lastMs_) / 1000);
    lastMs_ = nowMs;
    if (!painter_->waiting()) engine().step(dt);
    afterFrame();
  }

  // A hidden tab is paused as a minimised window is, and what was written is saved at once (a hidden
  // page may be closed without another word).
  void setHidden(bool hidden, double nowMs) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (!hidden) lastMs_ = nowMs;  // the hidden time is not played
    engine().setApplicationPaused(hidden);
    WebAudioBackend::setSuspended(hidden);
    if (hidden) {
      engine().recorder().flush();  // a hidden page may be discarded: the room's last steps go too
      talisman_storage_flush();
    }
  }

  // The canvas was given another size (which clears it): the camera and the pointer follow, and
  // the next frame is drawn even if nothing in it changed.
  void resize(int canvasW, int canvasH, double pixelRatio) {
    if (canvasW > 0 && canvasH > 0) engine().camera().setScreenSize(canvasW, canvasH);
    pointer_.setPixelRatio(pixelRatio);
    if (painter_) painter_->redrawNext();
  }

  void setStartTime(double nowMs) { lastMs_ = nowMs; }

  // Takes the canvas's size as the page has set it (later changes come through talisman_resize).
  void fitCanvas() {
    int w = 0, h = 0;
    double cssW = 0, cssH = 0;
    if (emscripten_get_canvas_element_size(kCanvas, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS ||
        emscripten_get_element_css_size(kCanvas, &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS || cssW <= 0)
      return;
    resize(w, h, w / cssW);
  }

 private:
  void afterFrame() {
    if (unsaved_) {
      unsaved_ = false;
      talisman_storage_flush();
    }
    if (painter_ && painter_->draw(engine())) {
      talisman_frame_drawn();
      if (!soundStarted_) startSound();
    }
  }

  // Lets the game's sound calls reach the page and starts decoding every sound the game names, once
  // the first frame is shown (nothing sounds before the first tap, and the first frame should not
  // wait for the audio context nor for this).
  void startSound() {
    soundStarted_ = true;
    audio_->release();
    std::set<std::string> sounds;
    for (const NamedAsset& asset : gameNamedAssets())
      if (asset.kind == NamedAsset::Kind::Sound)
        if (std::string file = engine().assets().soundFile(asset.path); !file.empty()) sounds.insert(file);
    WebAudioBackend::preload(sounds);
  }

  Game game_;
  WebPointer pointer_;
  WebAudioBackend* audio_ = nullptr;  // the engine's audio owns it
  std::unique_ptr<WebGlPainter> painter_;
  static constexpr size_t kMaxReached = 256;  // nobody asking: it stops growing
  std::vector<std::string> reached_;
  bool unsaved_ = false;
  bool soundStarted_ = false;
  bool hidden_ = false;
  double lastMs_ = 0;
};

std::unique_ptr<WebGame> theGame;

void runFrame() { theGame->frame(emscripten_get_now()); }

}  // namespace

}  // namespace app

// The page's events. Positions are in CSS pixels of the canvas.
extern "C" {

EMSCRIPTEN_KEEPALIVE void talisman_pointer(int kind, int id, double x, double y) {
  if (!app::theGame) return;
  app::WebPointer& pointer = app::theGame->pointer();
  switch (kind) {
    case 0: pointer.down(id, x, y); break;
    case 1: pointer.move(id, x, y); break;
    case 2: pointer.up(id, x, y); break;
    default: pointer.cancel(id); break;
  }
}

// KEY: 0 is Back (Escape), 1 is Confirm (Enter). Keys tap buttons through the pointer's path, so not
// while the pointer is down.
EMSCRIPTEN_KEEPALIVE void talisman_key(int key) {
  if (!app::theGame) return;
  engine::Engine& engine = app::theGame->engine();
  if (app::theGame->pointer().pressed() || engine.input().pointerHeld()) return;
  engine.input().keyDown(key == 0 ? engine::Key::Back : engine::Key::Confirm);
}

EMSCRIPTEN_KEEPALIVE void talisman_resize(int canvasW, int canvasH, double pixelRatio) {
  if (app::theGame) app::theGame->resize(canvasW, canvasH, pixelRatio);
}

EMSCRIPTEN_KEEPALIVE void talisman_hidden(int hidden) {
  if (app::theGame) app::theGame->setHidden(hidden != 0, emscripten_get_now());
}

// Returns a JSON answer that stays valid until the next call (see app/web/page_probe.h); "reached"
// answers the handlers reached since it was last asked.
EMSCRIPTEN_KEEPALIVE const char* talisman_probe(const char* request) {
  static std::string answer;
  std::string asked = request ? request : "";
  if (!app::theGame) answer = "{\"missing\":\"no game\"}";
  else if (asked == "reached") answer = app::theGame->takeReached();
  else answer = app::probePage(app::theGame->engine(), asked);
  return answer.c_str();
}

// Returns the game's words for the string id ID in its language (the page's own messages: saving,
// updates, the screen); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* talisman_words(const char* id) {
  static std::string answer;
  std::string asked = id ? id : "";
  answer = app::theGame ? app::theGame->engine().strings().get(asked) : asked;
  return answer.c_str();
}

}  // extern "C"

int main() {
  // For the start-up measurement (bench/web): the program runs (the game's start is marked in start()).
  EM_ASM(performance.mark('talisman-main'));
  app::Options options;
  options.dataDir = app::kDataDir;
  options.assetDir = app::kAssetDir;
  options.lang = app::browserLanguage();
  options.ads = "ready";
  try {
    app::theGame = std::make_unique<app::WebGame>(options);
    app::theGame->fitCanvas();
    app::theGame->start();
  } catch (const engine::EngineError& e) {
    std::fprintf(stderr, "talisman: %s\n", e.what());
    talisman_show_error(e.what());
    return 1;
  }
  app::theGame->setStartTime(emscripten_get_now());
  // 0: at the display's pace (requestAnimationFrame); true: main does not return.
  emscripten_set_main_loop(app::runFrame, 0, 1);
  return 0;
}
