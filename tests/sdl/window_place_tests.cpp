// The window's kept place: what a saved file may hold, and when a place is taken again (on a
// display, grabbable by its title bar, of a sane size) or given up for the default, centred.
#include "app/sdl/window_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace app {
namespace {

TEST(WindowPlace, ASavedPlaceReadsBackAndADamagedOneReadsAsNone) {
  testing::TempDir dir;
  std::string file = windowPlaceFile(dir / "data");
  ASSERT_TRUE(saveWindowPlace(file, {-40, 25, 720, 1280}));
  EXPECT_EQ(readWindowPlace(file), (WindowPlace{-40, 25, 720, 1280}));

  const struct {
    const char* what;
    const char* text;
  } damaged[] = {
      {"empty", ""},
      {"cut short", R"({"x": 10, "y": 20, "width": 7)"},
      {"not an object", "[10, 20, 720, 1280]"},
      {"a field missing", R"({"x": 10, "y": 20, "width": 720})"},
      {"a fraction", R"({"x": 10.5, "y": 20, "width": 720, "height": 1280})"},
      {"a string", R"({"x": "10", "y": 20, "width": 720, "height": 1280})"},
      {"beyond any screen", R"({"x": 10, "y": 20, "width": 720, "height": 99999999999})"},
      {"binary noise", "\x89PNG\r\n\x1a\n"},
  };
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(readWindowPlace(dir.write("damaged.json", c.text)), std::nullopt);
  }
  EXPECT_EQ(readWindowPlace(dir / "missing.json"), std::nullopt);
  // What is no file is not waited on (a FIFO with no writer kept the window from ever appearing).
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "endless.json");
  for (const char* special : {"fifo.json", "endless.json"}) {
    SCOPED_TRACE(special);
    EXPECT_EQ(readWindowPlace(dir / special), std::nullopt);
  }
}

TEST(WindowPlace, APlaceIsKeptOnlyWhereItsTitleBarCanBeGrabbed) {
  // Side by side: the second display spans x from 1920 to 3200 and is 16 pixels shorter than the
  // first.
  const std::vector<WindowPlace> twoDisplays = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
  // At x -600 a window 720 wide still shows 120 pixels, but at -800 it ends at -80 and is lost. A
  // y of 1030 is above the first display's bottom at 1040, yet leaves only 10 rows to grab; on the
  // second display it is already past the bottom at 1024.
  const struct {
    const char* what;
    WindowPlace place;
    bool kept;
  } cases[] = {
      {"inside the first display", {100, 50, 720, 960}, true},
      {"on the second display", {2000, 10, 540, 960}, true},
      {"partly off the left edge, title bar still reachable", {-600, 10, 720, 960}, true},
      {"left of every display", {-800, 10, 720, 960}, false},
      {"right of every display", {3200, 10, 540, 960}, false},
      {"above the top", {100, -5, 720, 960}, false},
      {"below the bottom", {100, 1030, 720, 960}, false},
      {"in the gap under the smaller display", {2000, 1030, 540, 900}, false},
      {"taller than the display", {100, 0, 720, 1100}, false},
      {"too small to play", {100, 50, 40, 60}, false},
      {"no size", {100, 50, 0, 0}, false},
      {"a negative size", {100, 50, -720, -1280}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placeOnDisplays(c.place, twoDisplays).has_value(), c.kept);
  }
  EXPECT_EQ(placeOnDisplays({100, 50, 720, 960}, {}), std::nullopt) << "no display known";
}

}  // namespace
}  // namespace app
