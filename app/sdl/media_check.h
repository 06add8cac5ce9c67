// Decodes picture and sound files as the window and the mixer do, so that --check-assets finds a
// file the game could not show or play. Sounds are decoded through a silent audio driver.
#pragma once

#include <string>

namespace app {

struct MixerLibrary;

class MediaCheck {
 public:
  MediaCheck();
  ~MediaCheck();
  MediaCheck(const MediaCheck&) = delete;
  MediaCheck& operator=(const MediaCheck&) = delete;

  // Returns why FILE (.svg, .png, .wav, .ogg) cannot be decoded, or "" when it can or is of another kind.
  std::string problem(const std::string& file);

 private:
  const MixerLibrary* mixer_ = nullptr;
  bool audioOpen_ = false;
  std::string audioError_;
};

}  // namespace app
