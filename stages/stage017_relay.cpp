/*
 * Passes animation events on to the Stage017 controller, which stage() looks up on first use and
 * then caches in stage17script, and switches from one scene object to the next.
 */
#include "stages/stage017_relay.h"

#include "engine/engine.h"
#include "stages/stage017.h"

namespace stages {

void Stage017Relay::start() { stage(); }

Stage017& Stage017Relay::stage() {
  if (!stage17script) stage17script = stageManagerOf(object()).get<Stage017>();
  return *stage17script;
}

void Stage017Relay::penGetcall() { stage().pen(); }

void Stage017Relay::kamiGetcall() { stage().kami(); }

void Stage017Relay::animchange() {
  // Reached through stage(), so the unlock works even when the event comes before start().
  stage().unlockControls();
  anim->setActive(false);
  nextanim->setActive(true);
}

void Stage017Relay::bind(engine::ClassBinder<Stage017Relay>& b) {
  using R = Stage017Relay;
  b.field("anim", &R::anim)
      .field("nextanim", &R::nextanim)
      .method("penGetcall", &R::penGetcall)
      .method("kamiGetcall", &R::kamiGetcall)
      .method("animchange", &R::animchange);
}

}  // namespace stages
