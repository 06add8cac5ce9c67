/*
 * Turns three animation events into GETkedama calls with the matching number, through a controller
 * that stage() looks up once and caches.
 */
#include "stages/stage019_relay.h"

#include "stages/stage019.h"
#include "stages/stage_controller.h"

namespace stages {

void Stage019Relay::start() { stage(); }

// The stage manager must carry a Stage019, since the result is dereferenced straight away.
Stage019& Stage019Relay::stage() {
  if (!stage19script) stage19script = stageManagerOf(object()).get<Stage019>();
  return *stage19script;
}

void Stage019Relay::chengeanim1() { stage().GETkedama(1); }
void Stage019Relay::chengeanim2() { stage().GETkedama(2); }
void Stage019Relay::chengeanim3() { stage().GETkedama(3); }

void Stage019Relay::bind(engine::ClassBinder<Stage019Relay>& b) {
  b.method("chengeanim1", &Stage019Relay::chengeanim1)
      .method("chengeanim2", &Stage019Relay::chengeanim2)
      .method("chengeanim3", &Stage019Relay::chengeanim3);
}

}  // namespace stages
