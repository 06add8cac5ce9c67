/*
 * Turns the events of scripted scenes into calls on the stage's controller and then moves the
 * display on. The pen, paper and crowbar events continue to nextanim through handOver, while the
 * two board events bring taku back and leave nextanim alone.
 */
#include "stages/stage23_anim.h"

#include "engine/engine.h"
#include "stages/stage023.h"

namespace stages {

void Stage23anim::start() { stage(); }

Stage023& Stage23anim::stage() {
  if (!stage23script) stage23script = findLive("StageManager").get<Stage023>();
  return *stage23script;
}

// Runs after the controller call, since anim is the object this relay sits on.
void Stage23anim::handOver() {
  anim->setActive(false);
  nextanim->setActive(true);
}

void Stage23anim::penGetcall() {
  stage().penGET();
  handOver();
}

void Stage23anim::kamiGetcall() {
  stage().kamiGET();
  handOver();
}

void Stage23anim::baruGetcall() {
  stage().baruGET();
  handOver();
}

// The relay's own scene goes off last, once taku is back and the controller has been called.
void Stage23anim::wareitagetcall1() {
  taku->setActive(true);
  stage().wareita1();
  anim->setActive(false);
}

void Stage23anim::wareitagetcall2() {
  taku->setActive(true);
  stage().wareita2();
  anim->setActive(false);
}

void Stage23anim::bind(engine::ClassBinder<Stage23anim>& b) {
  using A = Stage23anim;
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
