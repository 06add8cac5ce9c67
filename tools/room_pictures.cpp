// Draws what a player sees of a room: plays each of its play scripts and saves a picture at every
// step that shows something new, then lays them out on one contact sheet per room.
//   room_pictures [--lang CODE] [--out DIR] [--scripts DIR] STAGE... (0 = the tutorial, or "all")
// The frames are drawn by the window's own scene renderer into a memory surface (SDL's software
// renderer), so no display is needed.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/paint/label_fonts.h"
#include "app/runner/game_setup.h"
#include "app/runner/options.h"
#include "app/runner/play_script.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/sprite_rasteriser.h"
#include "app/sdl/ttf_library.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "game/stage_catalogue.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = engine::Camera::kReferenceWidth, kHeight = engine::Camera::kReferenceHeight;
// Contact sheets: pictures at a quarter size, six to a row, each with two lines of caption below.
constexpr int kThumbW = kWidth / 4, kThumbH = kHeight / 4, kColumns = 6, kCaptionH = 30, kGap = 6;
// A wait this long or longer is also pictured half-way (the middle of a scene); one this long or longer
// once a second instead (a long scene, the ending).
constexpr int kMiddleFrames = 30, kLongFrames = 150;
// After a script's last line: the overlay as it opens, and once its advertisement has closed.
constexpr double kAfterSeconds[] = {1.0, 3.5};
// Time on the title screen before a script starts: a player who has looked around that long sees the
// interstitial advertisement at the room's end (it is shown at most every ten seconds).
constexpr int kTitleFrames = 11 * 60;
// The longest an interstitial stays up.
constexpr int kAdFrames = 4 * 60;
// The longest a room's opening scene keeps the arrows locked before its sheets can be pictured.
constexpr int kOpeningFrames = 6 * 60;

struct Settings {
  std::string lang = "en";
  fs::path out = "room-pictures";
  fs::path scripts = fs::path(TALISMAN_SOURCE_DIR) / "tests" / "play";
  std::vector<int> stages;
};

struct Picture {
  fs::path file;
  std::string caption;  // "clear 3", then the step's command
  std::string step;
};

// A software renderer drawing into a memory surface of the reference size.
class Canvas {
 public:
  Canvas()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~Canvas() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  std::string pixels() const {
    return std::string(static_cast<const char*>(surface_->pixels), static_cast<size_t>(surface_->pitch) * surface_->h);
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

// Steps the game and draws it on request, saving each picture that differs from the one before.
class Camera : public app::FrameDriver {
 public:
  Camera(engine::Engine& engine, app::SpriteRasteriser& rasteriser, Canvas& canvas, const fs::path& dir,
         const std::string& prefix, std::vector<Picture>& pictures)
      : engine_(engine),
        canvas_(canvas),
        scene_(canvas.renderer(), rasteriser, [&engine](const std::string& t) { engine.device().log(t); }),
        dir_(dir),
        prefix_(prefix),
        pictures_(pictures) {
    scene_.texts().setFonts(app::labelFontsFor(engine.assets(), engine.strings().language()));
  }
  void frame() override { engine_.step(); }

  // Draws the frame as it stands and saves it when it shows something new.
  void shoot(const std::string& step) {
    scene_.redrawNext();
    for (int tries = 0; !scene_.draw(engine_) && scene_.waiting() && tries < 200; ++tries) SDL_Delay(5);
    std::string now = canvas_.pixels();
    if (now == last_) return;
    last_ = std::move(now);
    char name[32];
    std::snprintf(name, sizeof name, "-%02d.png", ++count_);
    fs::path file = dir_ / (prefix_ + name);
    if (IMG_SavePNG(canvas_.surface(), file.c_str()) != 0) {
      std::fprintf(stderr, "room_pictures: cannot write %s: %s\n", file.c_str(), IMG_GetError());
      return;
    }
    pictures_.push_back({file, prefix_ + " " + std::to_string(count_), step});
  }

 private:
  engine::Engine& engine_;
  Canvas& canvas_;
  app::SceneRenderer scene_;
  fs::path dir_;
  std::string prefix_;
  std::vector<Picture>& pictures_;
  std::string last_;
  int count_ = 0;
};

// A game as the window would start it, with its store in a scratch folder under OUT.
std::unique_ptr<app::Game> startGame(std::vector<std::string> args, const Settings& settings, const fs::path& data) {
  args.insert(args.begin(), "talisman");  // as in a window: the interstitial is seen too
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  app::Options options;
  std::string message;
  if (app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options, message) != app::ParseResult::Run) {
    std::fprintf(stderr, "room_pictures: %s\n", message.c_str());
    return nullptr;
  }
  options.lang = settings.lang;
  fs::remove_all(data);
  options.dataDir = data.string();
  auto game = std::make_unique<app::Game>(options);
  game->engine().device().setLogToStderr(false);
  game->start();
  game->engine().step();
  return game;
}

// The words of the script's "# args:" line.
std::vector<std::string> scriptArgs(const fs::path& script) {
  std::ifstream in(script);
  std::vector<std::string> args;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# args:", 0) != 0) continue;
    std::istringstream words(line.substr(7));
    for (std::string w; words >> w;) args.push_back(w);
  }
  return args;
}

// Runs one line through the play-script runner; false (and said) when it fails.
bool runLine(const app::ScriptLine& line, engine::Engine& engine, Camera& camera) {
  return app::runScript({line}, engine, camera) == 0;
}

bool stageShown(engine::Engine& engine) {
  return engine.find("StageManager") || engine.find("StageClear(Clone)") || engine.find("GameOver(Clone)") ||
         engine.find("GameClear(Clone)");
}

// Each sheet of stage N as it opens, and the stage-select page its button is on.
void pictureSheets(int n, const Settings& settings, app::SpriteRasteriser& rasteriser, const fs::path& dir,
                   std::vector<Picture>& pictures) {
  const game::StageInfo& row = game::stageInfo(n);
  auto game = startGame({"--pref", "OPON=1", "--pref", "clear=" + std::to_string(n - 1)}, settings,
                        dir / "data-sheets");
  if (!game) return;
  engine::Engine& engine = game->engine();
  Canvas canvas;
  Camera camera(engine, rasteriser, canvas, dir, "sheets", pictures);
  if (!runLine(app::readScriptLine("press StartScreenDEL"), engine, camera)) return;
  camera.shoot("the stage select");
  if (!runLine(app::readScriptLine(std::string("press ") + row.selectHandler), engine, camera)) return;
  engine::GameObject* right = engine.find("RightButton");
  auto locked = [&] {
    engine::GameObject* menu = engine.find("Menubutton");
    engine::Button* b = menu ? menu->get<engine::Button>() : nullptr;
    return b && !b->interactable;
  };
  for (int f = 0; f < kOpeningFrames && locked(); ++f) camera.frame();
  camera.shoot("sheet 1");
  for (int sheet = 2; sheet <= row.sheets && (right = engine.find("RightButton")); ++sheet) {
    if (!runLine(app::readScriptLine("press RightButtonON"), engine, camera)) return;
    camera.shoot("sheet " + std::to_string(sheet));
  }
}

// Plays SCRIPT, picturing each step from the moment a room is shown.
void pictureScript(const fs::path& script, const Settings& settings, app::SpriteRasteriser& rasteriser,
                   const fs::path& dir, std::vector<Picture>& pictures) {
  std::vector<app::ScriptLine> lines;
  std::string error;
  if (!app::parseScript(script.string(), lines, error)) {
    std::fprintf(stderr, "room_pictures: %s\n", error.c_str());
    return;
  }
  std::string name = script.stem().string();
  std::string shortName = name.substr(name.find('-') + 1);
  auto game = startGame(scriptArgs(script), settings, dir / ("data-" + shortName));
  if (!game) return;
  engine::Engine& engine = game->engine();
  Canvas canvas;
  Camera camera(engine, rasteriser, canvas, dir, shortName, pictures);
  auto shoot = [&](const std::string& step) {
    if (stageShown(engine)) camera.shoot(step);
  };
  for (int f = 0; f < kTitleFrames; ++f) camera.frame();
  for (const app::ScriptLine& line : lines) {
    const std::string& verb = line.words[0];
    if (verb == "expect") continue;  // the play tests check these; here only the pictures count
    if (verb == "wait" || verb == "frames") {
      long frames = verb == "frames" ? std::atol(line.words[1].c_str())
                                     : std::lround(std::atof(line.words[1].c_str()) * 60);
      long every = frames >= kLongFrames ? 60 : frames >= kMiddleFrames ? frames / 2 : frames;
      long done = 0;
      for (; done + every < frames; done += every) {
        for (long f = 0; f < every; ++f) camera.frame();
        char at[48];
        std::snprintf(at, sizeof at, " (%.1f s)", (done + every) / 60.0);
        shoot(line.text + at);
      }
      for (; done < frames; ++done) camera.frame();
      shoot(line.text);
      continue;
    }
    // A player waits for the interstitial to close before tapping on.
    for (int f = 0; f < kAdFrames && engine.find("AdFullScreen"); ++f) camera.frame();
    if (!runLine(line, engine, camera)) {
      std::fprintf(stderr, "room_pictures: %s stops at line %d\n", script.filename().c_str(), line.number);
      return;
    }
    shoot(line.text);
  }
  double waited = 0;
  for (double at : kAfterSeconds) {
    for (; waited < at; waited += 1.0 / 60) camera.frame();
    char step[32];
    std::snprintf(step, sizeof step, "%.1f s after the end", at);
    shoot(step);
  }
}

// Draws TEXT at (X, Y) on RENDERER, cut to WIDTH pixels.
void caption(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int x, int y, int width) {
  if (!font || text.empty()) return;
  const app::TtfLibrary& ttf = app::loadedTtfLibrary();
  std::string shown = text;
  int w = 0, h = 0;
  while (shown.size() > 1 && ttf.SizeUTF8(font, shown.c_str(), &w, &h) == 0 && w > width) shown.pop_back();
  SDL_Surface* s = ttf.RenderUTF8_Blended(font, shown.c_str(), SDL_Color{40, 30, 24, 255});
  if (!s) return;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_Rect to{x, y, s->w, s->h};
  SDL_RenderCopy(renderer, t, nullptr, &to);
  SDL_DestroyTexture(t);
  SDL_FreeSurface(s);
}

// Lays PICTURES out on one sheet, in order, each with its caption, and saves it as FILE.
void contactSheet(const std::vector<Picture>& pictures, const fs::path& file) {
  if (pictures.empty()) return;
  int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
  int cellW = kThumbW + kGap, cellH = kThumbH + kCaptionH + kGap;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kColumns * cellW + kGap, rows * cellH + kGap, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = sheet ? SDL_CreateSoftwareRenderer(sheet) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "room_pictures: cannot make the contact sheet: %s\n", SDL_GetError());
    if (sheet) SDL_FreeSurface(sheet);
    return;
  }
  SDL_SetRenderDrawColor(renderer, 250, 244, 232, 255);
  SDL_RenderClear(renderer);
  std::string error;
  TTF_Font* font = nullptr;
  if (const app::TtfLibrary* ttf = app::ttfLibrary(error)) font = ttf->OpenFont(app::kSystemRegularFont, 11);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  for (size_t i = 0; i < pictures.size(); ++i) {
    int x = kGap + static_cast<int>(i % kColumns) * cellW, y = kGap + static_cast<int>(i / kColumns) * cellH;
    if (SDL_Surface* picture = IMG_Load(pictures[i].file.c_str())) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, picture);
      SDL_Rect to{x, y, kThumbW, kThumbH};
      SDL_RenderCopy(renderer, t, nullptr, &to);
      SDL_DestroyTexture(t);
      SDL_FreeSurface(picture);
    }
    caption(renderer, font, pictures[i].caption, x, y + kThumbH + 1, kThumbW);
    caption(renderer, font, pictures[i].step, x, y + kThumbH + 14, kThumbW);
  }
  SDL_RenderPresent(renderer);
  if (IMG_SavePNG(sheet, file.c_str()) != 0)
    std::fprintf(stderr, "room_pictures: cannot write %s: %s\n", file.c_str(), IMG_GetError());
  else
    std::printf("%s (%zu pictures)\n", file.c_str(), pictures.size());
  if (font) app::loadedTtfLibrary().CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(sheet);
}

// The play scripts of stage N (the tutorial's for 0), by name.
std::vector<fs::path> scriptsOf(int n, const fs::path& dir) {
  char prefix[16];
  if (n == 0)
    std::snprintf(prefix, sizeof prefix, "tutorial-");
  else
    std::snprintf(prefix, sizeof prefix, "stage%02d-", n);
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".play" && entry.path().filename().string().rfind(prefix, 0) == 0)
      found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

void pictureRoom(int n, const Settings& settings, app::SpriteRasteriser& rasteriser) {
  char name[16];
  std::snprintf(name, sizeof name, n == 0 ? "tutorial" : "stage%02d", n);
  fs::path dir = settings.out / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<Picture> pictures;
  if (n > 0) pictureSheets(n, settings, rasteriser, dir, pictures);
  for (const fs::path& script : scriptsOf(n, settings.scripts)) pictureScript(script, settings, rasteriser, dir, pictures);
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_directory()) fs::remove_all(entry.path());  // the scratch stores
  contactSheet(pictures, settings.out / (std::string(name) + ".png"));
}

bool parse(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](auto& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (a == "--lang") {
      if (!value(s.lang)) return false;
    } else if (a == "--out") {
      if (!value(s.out)) return false;
    } else if (a == "--scripts") {
      if (!value(s.scripts)) return false;
    } else if (a == "all") {
      for (int n = 0; n <= game::lastStage(); ++n) s.stages.push_back(n);
    } else {
      char* end = nullptr;
      long n = std::strtol(a.c_str(), &end, 10);
      if (a.empty() || *end || n < 0 || n > game::lastStage()) {
        std::fprintf(stderr, "room_pictures: '%s' is neither an option nor a stage (0-%d, or all)\n", a.c_str(),
                     game::lastStage());
        return false;
      }
      s.stages.push_back(static_cast<int>(n));
    }
  }
  return !s.stages.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!parse(argc, argv, settings)) {
    std::fprintf(stderr, "usage: room_pictures [--lang CODE] [--out DIR] [--scripts DIR] STAGE... | all\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "room_pictures: %s\n", SDL_GetError());
    return 1;
  }
  app::SpriteRasteriser rasteriser;
  for (int n : settings.stages) pictureRoom(n, settings, rasteriser);
  SDL_Quit();
  return 0;
}
