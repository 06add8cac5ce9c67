#include "app/sdl/window_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace app {

namespace {

// Smaller than this the game cannot be read; larger is no real display.
constexpr int kMinSide = 120;
constexpr int kMaxSide = 16384;
// The strip along the window's top that must lie on a display, so that its title bar can be grabbed.
constexpr int kGrabHeight = 32;
constexpr int kGrabWidth = 64;

}  // namespace

std::string windowPlaceFile(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / "window.json").string();
}

std::optional<WindowPlace> readWindowPlace(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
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
  std::string tmp = file + ".tmp";
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  if (fd >= 0) {
    if (ok && ::fsync(fd) != 0) ok = false;
    ::close(fd);
  }
  if (ok) ok = ::rename(tmp.c_str(), file.c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

std::optional<WindowPlace> placeOnDisplays(const WindowPlace& place, const std::vector<WindowPlace>& displays) {
  if (place.w < kMinSide || place.h < kMinSide || place.w > kMaxSide || place.h > kMaxSide) return std::nullopt;
  for (const WindowPlace& d : displays) {
    int left = std::max(place.x, d.x), right = std::min(place.x + place.w, d.x + d.w);
    bool topOnDisplay = place.y >= d.y && place.y + kGrabHeight <= d.y + d.h;
    bool fits = place.w <= d.w && place.h <= d.h;
    if (topOnDisplay && fits && right - left >= kGrabWidth) return place;
  }
  return std::nullopt;
}

}  // namespace app
