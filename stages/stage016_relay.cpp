/*
 * Forwards two animation events to penGET() and kamiGET() on the stage 16 controller, which
 * stage() looks up once and keeps in stage16script for later calls.
 */
#include "stages/stage016_relay.h"

#include "engine/engine.h"
#include "stages/stage016.h"

namespace stages {

void Stage016Relay::start() { stage(); }

Stage016& Stage016Relay::stage() {
  if (!stage16script) stage16script = stageManagerOf(object()).get<Stage016>();
  return *stage16script;
}

void Stage016Relay::penGetcall() { stage().penGET(); }

void Stage016Relay::kamiGetcall() { stage().kamiGET(); }

void Stage016Relay::bind(engine::ClassBinder<Stage016Relay>& b) {
  b.method("penGetcall", &Stage016Relay::penGetcall).method("kamiGetcall", &Stage016Relay::kamiGetcall);
}

}  // namespace stages
