// The windowed game end to end, on SDL's offscreen video driver: a small scene in a real window,
// drawn frames, the screenshot, a play script, the window's kept place, and start-up errors.
#include <SDL.h>
#include <sys/wait.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/sdl/window_place.h"
#include "offscreen_canvas.h"
#include "temp_dir.h"

namespace app {
namespace {

using testing::near;
using testing::rgb;

struct Outcome {
  int status = -1;
  std::string err;
};

class WindowRunnerTest : public ::testing::Test {
 protected:
  // Runs the game in an offscreen window with ARGS (the test scene's assets unless ARGS say otherwise).
  // AUDIO sets the environment of the audio driver (by default one whose device always opens), and
  // WRAP is a shell command line around the game's, which runs where WRAP says {}.
  Outcome run(const std::string& args, const std::string& assets = TALISMAN_SDL_TEST_DATA "/assets",
              const std::string& audio = "SDL_AUDIODRIVER=dummy", const std::string& wrap = "{}") {
    std::string errFile = dir / "stderr.txt";
    std::string game = "SDL_VIDEODRIVER=offscreen " + audio + " " + std::string(TALISMAN_BINARY) + " --assets '" +
                       assets + "' --data-dir '" + (dir / "data") + "' " + args + " 2>'" + errFile + "'";
    std::string command = wrap;
    command.replace(command.find("{}"), 2, game);
    Outcome r;
    int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    r.err = text.str();
    return r;
  }

  testing::TempDir dir;
};

TEST_F(WindowRunnerTest, SavesTheLastFrameAsAScreenshot) {
  std::string shot = dir / "shot.png";
  Outcome r = run("--frames 3 --screenshot '" + shot + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 720);
  EXPECT_EQ(image->h, 1280);
  auto pixel = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], 255};
  };
  // The scene: a blue backdrop, a red mark centred at (-2.5, 4), a label at (0, -2).
  EXPECT_TRUE(near(pixel(600, 100), rgb(0x4C8FD6))) << pixel(600, 100);
  EXPECT_TRUE(near(pixel(180, 352), rgb(0xE0524A))) << pixel(180, 352);
  int letters = 0;
  for (int y = 740; y < 840; ++y)
    for (int x = 100; x < 620; ++x) letters += near(pixel(x, y), rgb(0xFFF6E3), 4);
  EXPECT_GT(letters, 2000) << "the label";
  SDL_FreeSurface(image);
}

// A screenshot or a trace that cannot be written whole fails the run, as a file that cannot be
// created does: a device that refuses every write once took the PNG and the run still passed.
TEST_F(WindowRunnerTest, AScreenshotOrATraceThatCannotBeWrittenFailsTheRun) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const char* flag : {"--screenshot", "--trace"}) {
    SCOPED_TRACE(flag);
    Outcome r = run(std::string("--frames 3 ") + flag + " /dev/full");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("/dev/full: No space left on device"), std::string::npos) << r.err;
  }
}

TEST_F(WindowRunnerTest, PlaysAScriptInTheWindow) {
  std::string good = dir.write("good.play", "frames 2\nexpect active mark\n");
  Outcome r = run("--script '" + good + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string bad = dir.write("bad.play", "frames 2\nexpect active nothing\n");
  r = run("--script '" + bad + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("script: line 2"), std::string::npos) << r.err;
}

TEST_F(WindowRunnerTest, TheWindowOpensWhereItWasLeftUnlessThatPlaceIsDamagedOrOffScreen) {
  std::string file = dir / "data/window.json";
  ASSERT_EQ(run("--frames 2").status, 0);
  std::optional<WindowPlace> fresh = readWindowPlace(file);
  ASSERT_TRUE(fresh) << "a first run keeps its place";
  const struct {
    const char* what;
    const char* saved;
    std::optional<WindowPlace> expected;  // nullopt: the first run's default place
  } cases[] = {
      {"a place on the display", R"({"x": 30, "y": 40, "width": 400, "height": 600})", WindowPlace{30, 40, 400, 600}},
      {"a damaged file", "{\"x\": 30, \"y\"", std::nullopt},
      {"a place off the display", R"({"x": 30000, "y": 40, "width": 400, "height": 600})", std::nullopt},
      {"a size too small to play", R"({"x": 30, "y": 40, "width": 20, "height": 30})", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("data/window.json", c.saved);
    Outcome r = run("--frames 2");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readWindowPlace(file), c.expected ? c.expected : fresh);
  }
  // A scripted run opens at the default size and leaves the kept place alone.
  dir.write("data/window.json", R"({"x": 30, "y": 40, "width": 400, "height": 600})");
  std::string script = dir.write("shot.play", "frames 2\n");
  std::string shot = dir / "shot.png";
  ASSERT_EQ(run("--script '" + script + "' --screenshot '" + shot + "'").status, 0);
  EXPECT_EQ(readWindowPlace(file), (WindowPlace{30, 40, 400, 600}));
  SDL_Surface* frame = IMG_Load(shot.c_str());
  ASSERT_NE(frame, nullptr) << IMG_GetError();
  EXPECT_EQ(frame->w, fresh->w);
  EXPECT_EQ(frame->h, fresh->h);
  SDL_FreeSurface(frame);
}

TEST_F(WindowRunnerTest, TheWindowIconComesFromTheAssets) {
  Outcome without = run("--frames 1");
  EXPECT_EQ(without.status, 0) << without.err;
  EXPECT_NE(without.err.find("cannot read the window icon"), std::string::npos) << without.err;
  Outcome with = run("--frames 1", TALISMAN_ASSET_DIR);
  EXPECT_EQ(with.status, 0) << with.err;
  EXPECT_EQ(with.err.find("window icon"), std::string::npos) << with.err;
}

// The mixer library is loaded only when a device opens; with none, the game plays silent and, while
// SDL's audio driver is still stopping, ends without waiting for it: nothing it saved may be lost.
TEST_F(WindowRunnerTest, WithoutASoundDeviceTheMixerIsNotLoadedAndTheEndLosesNothing) {
  // ALSA with an empty configuration has no device on any machine.
  std::string noDevice = "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH='" + dir.write("alsa.conf", "") + "'";
  // The most mappings of the mixer library the game had while it ran (1 s of real time, then asked
  // to end as a closed window is), looked at every 10 ms; the game's exit status.
  std::string countMixer =
      "{} & game=$!; (sleep 1; kill -TERM $game) & most=0; "
      "while maps=$(cat /proc/$game/maps 2>/dev/null) && [ -n \"$maps\" ]; do "
      "n=$(printf '%s\\n' \"$maps\" | grep -c SDL2_mixer); [ $n -gt $most ] && most=$n; sleep 0.01; done; "
      "wait $game; status=$?; echo $most; exit $status";
  const struct {
    const char* what;
    std::string audio;
    bool mixerLoaded;
  } cases[] = {
      {"a device opens", "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + (dir / "played.raw") + "'", true},
      {"no device", noDevice, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string counted = dir / "mappings.txt";
    Outcome r = run("--pref OPON=1", TALISMAN_ASSET_DIR, c.audio, "(" + countMixer + ") >'" + counted + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    std::ifstream mappings(counted);
    int count = -1;
    mappings >> count;
    EXPECT_EQ(count > 0, c.mixerLoaded) << count;
    EXPECT_EQ(r.err.find("no audio device") != std::string::npos, !c.mixerLoaded) << r.err;
    if (c.mixerLoaded) {
      // The device opens while the window is made: the title music, started before, is heard.
      std::ifstream played(dir / "played.raw", std::ios::binary);
      std::string samples((std::istreambuf_iterator<char>(played)), std::istreambuf_iterator<char>());
      EXPECT_NE(samples.find_first_not_of('\0'), std::string::npos) << samples.size() << " silent bytes";
    }

    // A first launch that ends at once keeps its place and its analytics, whole.
    std::filesystem::remove_all(dir / "data");
    r = run("--frames 1", TALISMAN_ASSET_DIR, c.audio);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(readWindowPlace(dir / "data/window.json"));
    std::ifstream analytics(dir / "data/analytics.jsonl");
    std::stringstream events;
    events << analytics.rdbuf();
    ASSERT_NE(events.str().find("CommonEvent:FirstOpen"), std::string::npos) << events.str();
    EXPECT_EQ(events.str().back(), '\n') << "a cut line";
    std::filesystem::remove_all(dir / "data");
  }
}

TEST_F(WindowRunnerTest, AMissingMainSceneEndsWithAnError) {
  Outcome r = run("--frames 1", dir / "empty-assets");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Scenes/Main"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace app
