/*
 * Fills a registry with the engine's component classes under the names given here; a second run on
 * the same registry throws, because add() refuses a name already taken.
 */
#include "engine/builtin_classes.h"

#include "engine/animation.h"
#include "engine/audio_source.h"
#include "engine/sprite_display.h"
#include "engine/trigger.h"
#include "engine/ui.h"

namespace engine {

void registerBuiltinComponents(Registry& r) {
  r.add<Canvas>("Canvas");
  r.add<Button>("Button");
  r.add<Image>("Image");
  r.add<Text>("Text");
  r.add<InputBlocker>("InputBlocker");
  r.add<SpriteDisplay>("SpriteDisplay");
  r.add<AudioSource>("AudioSource");
  r.add<Animation>("Animation");
  r.add<Animator>("Animator");
  r.add<BoxTrigger>("BoxTrigger");
}

}  // namespace engine
