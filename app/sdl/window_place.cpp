#include "app/sdl/window_place.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace app {

namespace {

// Smaller than this the game cannot be read; larger is no real display.
constexpr int kMinSide = 120;
constexpr int kMaxSide = 16384;
// The strip along the window's top that must lie on a display, so that its title bar can be grabbed.
constexpr int kGrabHeight = 32;
constexpr int kGrabWidth = 64;
// Four numbers fit in far less.
constexpr size_t kMaxPlaceBytes = 4096;

}  // namespace

std::string windowPlaceFile(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / "window.json").string();
}

std::optional<WindowPlace> readWindowPlace(const std::string& file) {
  // A FIFO or a device in its place is refused without waiting on it, like any file too large.
  std::string text, why;
  if (!engine::readWholeFile(file, text, why, kMaxPlaceBytes)) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  WindowPlace place;
  for (auto [key, field] : {std::pair{"x", &place.x}, {"y", &place.y}, {"width", &place.w}, {"height", &place.h}}) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    auto value = it->get<long long>();
    if (value < -kMaxSide * 4 || value > kMaxSide * 4) return std::nullopt;
    *field = static_cast<int>(value);
  }
  return place;
}

bool saveWindowPlace(const std::string& file, const WindowPlace& place) {
  std::string text =
      nlohmann::json{{"x", place.x}, {"y", place.y}, {"width", place.w}, {"height", place.h}}.dump() + "\n";
  return engine::writeFileAtomically(file, text);
}

std::optional<WindowPlace> placeOnDisplays(const WindowPlace& place, const std::vector<WindowPlace>& displays) {
  if (place.w < kMinSide || place.h < kMinSide || place.w > kMaxSide || place.h > kMaxSide) return std::nullopt;
  for (const WindowPlace& d : displays) {
    // right - left is the visible width, negative when there is no overlap. On a display from 0 to
    // 1920, a window 800 wide at x = -700 shows 100, which is enough; at x = -750 it shows 50,
    // under kGrabWidth.
    int left = std::max(place.x, d.x), right = std::min(place.x + place.w, d.x + d.w);
    bool topOnDisplay = place.y >= d.y && place.y + kGrabHeight <= d.y + d.h;
    bool fits = place.w <= d.w && place.h <= d.h;
    if (topOnDisplay && fits && right - left >= kGrabWidth) return place;
  }
  return std::nullopt;
}

}  // namespace app
