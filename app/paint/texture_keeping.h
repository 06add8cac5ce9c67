// When the texture caches (pictures and labels) let a texture go: once it has not been drawn for
// kKeepFrames frames (ten seconds at 60 a second). They look for such textures every
// kCheckEveryFrames frames, so that an ordinary frame does not walk the cache.
#pragma once

namespace app {

class TextureKeeping {
 public:
  static constexpr long kKeepFrames = 600;
  static constexpr long kCheckEveryFrames = 60;

  // The frame being drawn, to note as a texture's last use.
  long now() const { return frame_; }
  // Counts the frame that ended; true when it is time to look for textures to free.
  bool endFrame() { return ++frame_ % kCheckEveryFrames == 0; }
  // True for a texture last drawn in frame LAST_USED that has not been drawn for too long since.
  bool unused(long lastUsed) const { return frame_ - lastUsed > kKeepFrames; }

 private:
  long frame_ = 0;
};

}  // namespace app
