/*
 * Ends a stage scene by calling the matching method on the stage controller and then switching the
 * scene object off. The fishing handlers also turn on nextanim; the board handlers do not.
 */
#include "stages/stage023_relay.h"

#include "engine/engine.h"
#include "stages/stage023.h"

namespace stages {

void Stage023Relay::start() { stage(); }

Stage023& Stage023Relay::stage() {
  // Looked up once and kept, so whichever comes first, start or an event, fills the pointer for
  // the later calls.
  if (!stage23script) stage23script = stageManagerOf(object()).get<Stage023>();
  return *stage23script;
}

void Stage023Relay::handOver() {
  anim->setActive(false);
  nextanim->setActive(true);
}

void Stage023Relay::penGetcall() {
  stage().penGET();
  handOver();
}

void Stage023Relay::kamiGetcall() {
  stage().kamiGET();
  handOver();
}

void Stage023Relay::baruGetcall() {
  stage().baruGET();
  handOver();
}

void Stage023Relay::wareitagetcall1() {
  // wareita1 does not show taku as penGET, kamiGET and baruGET do, so it has to happen here.
  taku->setActive(true);
  stage().wareita1();
  anim->setActive(false);
}

void Stage023Relay::wareitagetcall2() {
  taku->setActive(true);
  stage().wareita2();
  anim->setActive(false);
}

void Stage023Relay::bind(engine::ClassBinder<Stage023Relay>& b) {
  using A = Stage023Relay;
  b.field("taku", &A::taku)
      .field("anim", &A::anim)
      .field("nextanim", &A::nextanim)
      .method("penGetcall", &A::penGetcall)
      .method("kamiGetcall", &A::kamiGetcall)
      .method("baruGetcall", &A::baruGetcall)
      .method("wareitagetcall1", &A::wareitagetcall1)
      .method("wareitagetcall2", &A::wareitagetcall2);
}

}  // namespace stages
