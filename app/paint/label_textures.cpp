/*
 * Caches made labels by text and style, stamping each with the time it was last asked for. get()
 * answers from the map or asks the maker, and endFrame() releases what has gone unused.
 */
#include "app/paint/label_textures.h"

#include <algorithm>

namespace app {

LabelTextures::~LabelTextures() { clear(); }

void LabelTextures::clear() {
  for (auto& [key, label] : labels_)
    if (label.view.texture) maker_.release(label.view.texture);
  labels_.clear();
}

TextureView LabelTextures::get(const std::string& text, const TextStyle& style) {
  if (text.empty() || style.pixelSize <= 0) return {};
  Key key{text, style.key()};
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.lastUsed = keeping_.now();
    return it->second.view;
  }
  TextStyle set = style;
  set.pixelSize = std::min(style.pixelSize, kMaxPixelSize);
  LabelMaker::Made made = maker_.make(text, set);
  // Nothing is stored while the font is pending, so the next get() asks the maker again.
  if (made.pending) {
    ++waiting_;
    return {};
  }
  ++renders_;
  // A label that cannot be rendered is remembered as empty, so it is not retried every frame.
  labels_[key] = {made.view, keeping_.now()};
  return made.view;
}

void LabelTextures::endFrame() {
  // Reset before the early return, because the count covers one frame even when no label is freed.
  waiting_ = 0;
  if (!keeping_.endFrame()) return;
  std::erase_if(labels_, [&](auto& entry) {
    if (!keeping_.unused(entry.second.lastUsed)) return false;
    if (entry.second.view.texture) maker_.release(entry.second.view.texture);
    return true;
  });
}

}  // namespace app
