/*
 * Sets the clip before play, so the source starts with this overlay's own sound.
 */
#include "game/result_se_script.h"

namespace game {

void ResultSEscript::start() {
  resuleSE->clip = se;
  resuleSE->play();
}

void ResultSEscript::bind(engine::ClassBinder<ResultSEscript>& b) {
  b.field("resuleSE", &ResultSEscript::resuleSE).field("se", &ResultSEscript::se);
}

}  // namespace game
