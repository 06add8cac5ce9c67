/*
 * Forwards clip events to the stage's controller and, in animchange, unlocks the controls and
 * swaps one scene for the next. Both the controller and the play manager are looked up on first
 * use and then kept.
 */
#include "stages/stage17_anim.h"

#include "engine/engine.h"
#include "game/play_manager.h"
#include "stages/stage017.h"

namespace stages {

void Stage17anim::start() {
  // The returned references are dropped; the calls only fill the two pointers ahead of the events.
  stage();
  pm();
}

Stage017& Stage17anim::stage() {
  if (!stage17script) stage17script = findLive("StageManager").get<Stage017>();
  return *stage17script;
}

game::PlayManager& Stage17anim::pm() {
  if (!playManager) playManager = find("PlayManager").get<game::PlayManager>();
  return *playManager;
}

void Stage17anim::penGetcall() { stage().pen(); }

void Stage17anim::kamiGetcall() { stage().kami(); }

void Stage17anim::animchange() {
  pm().buttonOn();
  anim->setActive(false);
  nextanim->setActive(true);
}

void Stage17anim::bind(engine::ClassBinder<Stage17anim>& b) {
  using R = Stage17anim;
  b.field("anim", &R::anim)
      .field("nextanim", &R::nextanim)
      .method("penGetcall", &R::penGetcall)
      .method("kamiGetcall", &R::kamiGetcall)
      .method("animchange", &R::animchange);
}

}  // namespace stages
