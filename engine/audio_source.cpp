/*
 * Reads sound paths from asset JSON, checking that each has a sound file, and plays a clip while
 * remembering its voice number, so that the next play or stop ends that sound.
 */
#include "engine/audio_source.h"

#include "engine/engine.h"

namespace engine {

void readValue(const nlohmann::json& j, SoundRef& out, LoadContext& ctx) {
  out = {};
  if (j.is_null()) return;
  if (!j.is_string()) ctx.fail("expected a sound path");
  out.path = j.get<std::string>();
  if (ctx.engine.assets().soundFile(out.path).empty()) ctx.fail("sound not found: " + out.path);
}

void AudioSource::play() {
  stop();
  if (!clip.empty()) voice_ = audio().playEffect(clip.path, volume);
}

void AudioSource::stop() {
  // Gets -1 when nothing was played, since the voice is not tested here.
  audio().stopEffect(voice_);
  voice_ = -1;
}

void AudioSource::awake() {
  if (playOnAwake) play();
}

void AudioSource::bind(ClassBinder<AudioSource>& b) {
  b.field("clip", &AudioSource::clip).field("volume", &AudioSource::volume).field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
