// Plays a result overlay's sound once, when the overlay appears.
#pragma once

#include "engine/audio_source.h"
#include "engine/class_registry.h"
#include "engine/component.h"

namespace game {

class ResultSEscript : public engine::Component {
 public:
  engine::AudioSource* resuleSE = nullptr;  // the overlay's audio source
  engine::SoundRef se;                      // the clip it plays

  void start() override;
  static void bind(engine::ClassBinder<ResultSEscript>& b);
};

}  // namespace game
