/*
 * Passes animation events on to the stage's controller, which is looked up on first use and then
 * kept, so either start or an early event may do the search.
 */
#include "stages/stage16_anim.h"

#include "engine/engine.h"
#include "stages/stage016.h"

namespace stages {

void Stage16Anim::start() { stage(); }

Stage016& Stage16Anim::stage() {
  if (!stage16script) stage16script = findLive("StageManager").get<Stage016>();
  return *stage16script;
}

void Stage16Anim::penGetcall() { stage().penGET(); }

void Stage16Anim::kamiGetcall() { stage().kamiGET(); }

void Stage16Anim::bind(engine::ClassBinder<Stage16Anim>& b) {
  b.method("penGetcall", &Stage16Anim::penGetcall).method("kamiGetcall", &Stage16Anim::kamiGetcall);
}

}  // namespace stages
