// The mute setting: stored under "Mute" (0 = sound on), applied as the audio manager's base volumes
// (music 0.5 and effects 0.3, or both 0), with the matching sound button shown. Muting leaves music
// playing silently.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace sound {

class MuteSetting : public engine::Component {
 public:
  engine::GameObject* soundONbutton = nullptr;   // shown while sound is on; its button calls soundset(1)
  engine::GameObject* soundOFFbutton = nullptr;  // shown while muted; its button calls soundset(0)

  void start() override;
  // Stores ONOFF (0 or 1) under "Mute" and applies it; any other value changes nothing.
  void soundset(int onoff);
  // Applies the stored setting: base volumes and which sound button shows.
  void muteset();
  static void bind(engine::ClassBinder<MuteSetting>& b);
};

}  // namespace sound
