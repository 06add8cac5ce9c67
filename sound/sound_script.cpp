/*
 * Starts clips on the one audio source resuleSE: once from start() if startset is on, then by
 * index from events.
 */
#include "sound/sound_script.h"

namespace sound {

void soundScript::start() {
  if (!startset) return;
  resuleSE->clip = startse;
  resuleSE->play();
}

void soundScript::SEplay(int SEno) {
  // A negative or too large SEno makes at() throw before the clip changes.
  resuleSE->clip = se.at(static_cast<size_t>(SEno));
  resuleSE->play();
}

void soundScript::bind(engine::ClassBinder<soundScript>& b) {
  b.field("resuleSE", &soundScript::resuleSE)
      .field("startse", &soundScript::startse)
      .field("startset", &soundScript::startset)
      .field("se", &soundScript::se)
      .method("SEplay", &soundScript::SEplay);
}

}  // namespace sound
