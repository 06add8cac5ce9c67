// Where the window was: its position and size, kept in the data directory between runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// A window's outer position and size in screen coordinates.
struct WindowPlace {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The file in DATA_DIR that holds the window's place.
std::string windowPlaceFile(const std::string& dataDir);
// Reads the place saved in FILE; nullopt when there is none or it is damaged.
std::optional<WindowPlace> readWindowPlace(const std::string& file);
// Saves PLACE to FILE, replacing it atomically; false when it cannot be written.
bool saveWindowPlace(const std::string& file, const WindowPlace& place);
// Returns PLACE when its size is sane, it fits a display of DISPLAYS (their usable areas) and its title
// strip can be grabbed there; nullopt sends the window to the default size, centred.
std::optional<WindowPlace> placeOnDisplays(const WindowPlace& place, const std::vector<WindowPlace>& displays);

}  // namespace app
