// The sound facade for animation events and buttons: one argument-free handler per music track,
// per effect and per control action (stop, pause, resume, fades), so clips and buttons can play
// sounds without code of their own. Handler names and their paths are in the tables of the .cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace sound {

class SoundEvents : public engine::Component {
 public:
  // Control handlers; each writes its log line first.
  void StopBGM();
  void PauseBGM();
  void UnPauseBGM();
  void FadeOutBGM();
  void FadeInBGM();
  void StopSE();
  void PauseSE();
  void UnPauseSE();

  // The resource path a play handler plays ("Playcamera" -> "SE/camera2"); "" for other names.
  static std::string_view pathOf(std::string_view handler);
  // Returns every resource path the music and effect tables play.
  static std::vector<std::string_view> allPaths();

  static void bind(engine::ClassBinder<SoundEvents>& b);

  // Handler I of the music / effect tables (bound by name in bind()).
  template <size_t I>
  void playMusicAt();
  template <size_t I>
  void playEffectAt();
};

}  // namespace sound
