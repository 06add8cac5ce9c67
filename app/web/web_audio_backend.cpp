/*
 * Turns the engine's audio calls into calls to the page's JavaScript. Paths are resolved, volumes
 * clamped and voices numbered at once, but the resulting call goes through send, which queues it
 * until release and makes it directly afterwards. One queue serves music and effects, so their
 * relative order is kept. The destructor, preload and setSuspended bypass it.
 */
#include "app/web/web_audio_backend.h"

#include <algorithm>

#include "engine/assets.h"

// Implemented in web/library_talisman.js.
extern "C" {
void talisman_audio_music_play(const char* file, int loop);
void talisman_audio_music_stop();
void talisman_audio_music_pause();
void talisman_audio_music_resume();
void talisman_audio_music_volume(float volume);
void talisman_audio_effect_play(int voice, const char* file, float volume, int loop);
void talisman_audio_effect_stop(int voice);
void talisman_audio_effects_stop();
void talisman_audio_effects_pause();
void talisman_audio_effects_resume();
void talisman_audio_effects_volume(float volume);
void talisman_audio_preload(const char* file);
void talisman_audio_suspend(int suspended);
}

namespace app {

namespace {

float unit(float volume) { return std::clamp(volume, 0.f, 1.f); }

}  // namespace

WebAudioBackend::WebAudioBackend(const engine::Assets& assets, Log log) : assets_(assets), log_(std::move(log)) {}

// Called directly: a call queued here would be destroyed with held_ and never made.
WebAudioBackend::~WebAudioBackend() {
  talisman_audio_music_stop();
  talisman_audio_effects_stop();
}

std::string WebAudioBackend::fileFor(const std::string& path) {
  std::string file = assets_.soundFile(path);
  // insert reports true only for a path not seen before, which limits the log to one line per
  // path.
  if (file.empty() && reported_.insert(path).second && log_) log_("sound not found: " + path);
  return file;
}

void WebAudioBackend::send(std::function<void()> call) {
  if (released_) call();
  else held_.push_back(std::move(call));
}

void WebAudioBackend::release() {
  // Set before the replay, so that a send made during it would run at once instead of growing
  // held_ while it is walked.
  released_ = true;
  for (auto& call : held_) call();
  held_.clear();
}

void WebAudioBackend::playMusic(const std::string& path, bool loop) {
  std::string file = fileFor(path);
  if (file.empty()) {
    send(talisman_audio_music_stop);  // what played before is replaced, even by nothing
    return;
  }
  // The lambda keeps its own copy of file, as it may run long after this function has returned.
  send([file, loop] { talisman_audio_music_play(file.c_str(), loop ? 1 : 0); });
}

void WebAudioBackend::stopMusic() { send(talisman_audio_music_stop); }
void WebAudioBackend::pauseMusic() { send(talisman_audio_music_pause); }
void WebAudioBackend::resumeMusic() { send(talisman_audio_music_resume); }
void WebAudioBackend::setMusicVolume(float volume) {
  send([volume = unit(volume)] { talisman_audio_music_volume(volume); });
}

// Returns -1 for a missing sound, otherwise a voice counted from 1, valid even while the play call
// is still queued.
int WebAudioBackend::playEffect(const std::string& path, float volume, bool loop) {
  std::string file = fileFor(path);
  if (file.empty()) return -1;
  // Voices are never reused, so a stale voice cannot stop a later effect.
  int voice = ++lastVoice_;
  send([voice, file, volume = unit(volume), loop] {
    talisman_audio_effect_play(voice, file.c_str(), volume, loop ? 1 : 0);
  });
  return voice;
}

void WebAudioBackend::stopEffect(int voice) {
  // Ignores the -1 of a failed playEffect. Before release the stop is queued too, behind the play
  // it belongs to.
  if (voice > 0) send([voice] { talisman_audio_effect_stop(voice); });
}

void WebAudioBackend::stopEffects() { send(talisman_audio_effects_stop); }
void WebAudioBackend::pauseEffects() { send(talisman_audio_effects_pause); }
void WebAudioBackend::resumeEffects() { send(talisman_audio_effects_resume); }
void WebAudioBackend::setEffectsBaseVolume(float volume) {
  send([volume = unit(volume)] { talisman_audio_effects_volume(volume); });
}

void WebAudioBackend::preload(const std::set<std::string>& files) {
  for (const std::string& file : files) talisman_audio_preload(file.c_str());
}

void WebAudioBackend::setSuspended(bool suspended) { talisman_audio_suspend(suspended ? 1 : 0); }

}  // namespace app
