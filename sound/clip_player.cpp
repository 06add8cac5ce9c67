/*
 * Puts the chosen clip on one shared source, then plays it.
 */
#include "sound/clip_player.h"

namespace sound {

void ClipPlayer::start() {
  if (!startset) return;
  resuleSE->clip = startse;
  resuleSE->play();
}

void ClipPlayer::SEplay(int SEno) {
  // at() throws std::out_of_range for a bad index; a negative one converts to a huge size_t and
  // throws too.
  resuleSE->clip = se.at(static_cast<size_t>(SEno));
  resuleSE->play();
}

void ClipPlayer::bind(engine::ClassBinder<ClipPlayer>& b) {
  b.field("resuleSE", &ClipPlayer::resuleSE)
      .field("startse", &ClipPlayer::startse)
      .field("startset", &ClipPlayer::startset)
      .field("se", &ClipPlayer::se)
      .method("SEplay", &ClipPlayer::SEplay);
}

}  // namespace sound
