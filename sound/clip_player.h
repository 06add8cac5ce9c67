// Plays clips on its object's own audio source: STARTSE on the first frame when STARTSET, and
// se[N] from animation events through SEplay(N).
#pragma once

#include <vector>

#include "engine/audio_source.h"
#include "engine/class_registry.h"
#include "engine/component.h"

namespace sound {

class ClipPlayer : public engine::Component {
 public:
  engine::AudioSource* resuleSE = nullptr;
  engine::SoundRef startse;
  bool startset = false;
  std::vector<engine::SoundRef> se;

  void start() override;
  // Plays se[SEno] on the source, replacing whatever it was playing.
  void SEplay(int SEno);
  static void bind(engine::ClassBinder<ClipPlayer>& b);
};

}  // namespace sound
