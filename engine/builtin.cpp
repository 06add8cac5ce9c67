/*
 * Turns asset JSON into sprite pointers and sound paths, binds the fields of the sprite and sound
 * components, and registers the engine's component classes by name. Both readers clear their
 * target first, take null as nothing, and report a wrong type or a missing asset through the load
 * context.
 */
#include "engine/builtin.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/trigger.h"
#include "engine/ui.h"

namespace engine {

void readValue(const nlohmann::json& j, const Sprite*& out, LoadContext& ctx) {
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) ctx.fail("expected a sprite path");
  try {
    // No copy is made: the field holds the address of the sprite that the assets returned, so that
    // sprite must outlive its use here.
    out = &ctx.engine.assets().sprite(j.get<std::string>());
  } catch (const EngineError& e) {
    ctx.fail(e.what());
  }
}

void SpriteDisplay::bind(ClassBinder<SpriteDisplay>& b) {
  b.field("sprite", &SpriteDisplay::sprite).field("color", &SpriteDisplay::color).field("flipX", &SpriteDisplay::flipX);
}

void readValue(const nlohmann::json& j, SoundRef& out, LoadContext& ctx) {
  out = {};
  if (j.is_null()) return;
  if (!j.is_string()) ctx.fail("expected a sound path");
  out.path = j.get<std::string>();
  if (ctx.engine.assets().soundFile(out.path).empty()) ctx.fail("sound not found: " + out.path);
}

void AudioSource::play() {
  // voice_ holds one number, so a clip still sounding must be stopped before it is overwritten, or
  // stop() could no longer reach it. With an empty clip, play() therefore only silences the
  // source.
  stop();
  if (!clip.empty()) voice_ = audio().playEffect(clip.path, volume);
}

void AudioSource::stop() {
  audio().stopEffect(voice_);
  voice_ = -1;
}

void AudioSource::awake() {
  if (playOnAwake) play();
}

void AudioSource::bind(ClassBinder<AudioSource>& b) {
  b.field("clip", &AudioSource::clip).field("volume", &AudioSource::volume).field("playOnAwake", &AudioSource::playOnAwake);
}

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
