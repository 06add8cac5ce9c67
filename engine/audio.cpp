/*
 * Keeps the state and timing of music and effects and passes the sound itself to a backend. Play
 * calls with a delay wait in pending_ until update has counted them down, and update also moves
 * the one fade there can be. The music volume sent to the backend is the product of base volume,
 * rate and fade factor, so a change to one of them ends in applyMusicVolume.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/types.h"

namespace engine {

AudioManager::AudioManager() : backend_(std::make_unique<NullAudioBackend>()) {}

void AudioManager::setBackend(std::unique_ptr<AudioBackend> backend) {
  // A null backend is replaced by the silent one, so backend_ can be used without a test. Volumes
  // are sent before the music, which then starts at the right loudness.
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  backend_->setEffectsBaseVolume(effectsBase_);
  applyMusicVolume();
  // A backend that comes late (a device opened in the background) joins in with the music the game
  // has started; effects already under way are not worth catching up.
  if (!music_.empty()) {
    backend_->playMusic(music_, musicLoops_);
    if (musicPaused_) backend_->pauseMusic();
  }
}

void AudioManager::playMusic(const std::string& path, float volumeRate, float delay, float /*pitch*/,
                             bool loop, bool allowDuplicate) {
  if (!allowDuplicate) {
    // Replacing: a delayed track still waiting is replaced too.
    std::erase_if(pending_, [](const Pending& p) { return p.music; });
    // The old track stops now even if the new one has a delay, so there is silence in between.
    if (!music_.empty()) stopMusic();
  }
  if (delay > 0) {
    pending_.push_back({true, path, volumeRate, loop, delay});
    return;
  }
  startMusic(path, volumeRate, loop);
}

void AudioManager::startMusic(const std::string& path, float rate, bool loop) {
  music_ = path;
  musicLoops_ = loop;
  musicRate_ = rate;
  musicPaused_ = false;
  if (!fade_.active) fadeFactor_ = 1;  // a finished fade-out must not silence the next track
  applyMusicVolume();
  backend_->playMusic(path, loop);
  emit("music play " + path);
}

void AudioManager::stopMusic() {
  // Cancels delayed tracks as well. A running fade is left alone and still calls its callback.
  std::erase_if(pending_, [](const Pending& p) { return p.music; });
  music_.clear();
  musicPaused_ = false;
  backend_->stopMusic();
  emit("music stop");
}

void AudioManager::pauseMusic() {
  musicPaused_ = true;
  backend_->pauseMusic();
  emit("music pause");
}

void AudioManager::resumeMusic() {
  musicPaused_ = false;
  backend_->resumeMusic();
  emit("music resume");
}

void AudioManager::fadeOutMusic(float seconds, std::function<void()> done) {
  // Replaces a fade under way, whose callback is then dropped without being run. The update(0)
  // below applies the starting factor at once; with SECONDS at 0 it also finishes the fade and
  // runs DONE inside this call.
  fade_ = {1, 0, seconds, 0, std::move(done), true};
  emit("music fadeout");
  update(0);
}

void AudioManager::fadeInMusic(float seconds, std::function<void()> done) {
  fade_ = {0, 1, seconds, 0, std::move(done), true};
  emit("music fadein");
  update(0);
}

void AudioManager::setMusicBaseVolume(float volume) {
  musicBase_ = std::clamp(volume, 0.f, 1.f);
  applyMusicVolume();
  emit("volume music " + formatNumber(musicBase_));
}

void AudioManager::applyMusicVolume() { backend_->setMusicVolume(musicBase_ * musicRate_ * fadeFactor_); }

int AudioManager::playEffect(const std::string& path, float volumeRate, float delay, float /*pitch*/,
                             bool loop) {
  if (delay > 0) {
    pending_.push_back({false, path, volumeRate, loop, delay});
    return -1;
  }
  // While silenced, the backend is not called but the trace line is still sent. A delayed effect
  // meets this test when it comes due, not when it is queued.
  int voice = effectsSilenced_ ? -1 : backend_->playEffect(path, volumeRate, loop);
  emit("se play " + path);
  return voice;
}

void AudioManager::stopEffect(int voice) {
  if (voice >= 0) backend_->stopEffect(voice);
}

void AudioManager::stopEffects() {
  std::erase_if(pending_, [](const Pending& p) { return !p.music; });
  backend_->stopEffects();
  emit("se stop");
}

void AudioManager::pauseEffects() {
  backend_->pauseEffects();
  emit("se pause");
}

void AudioManager::resumeEffects() {
  backend_->resumeEffects();
  emit("se resume");
}

void AudioManager::setEffectsBaseVolume(float volume) {
  effectsBase_ = std::clamp(volume, 0.f, 1.f);
  backend_->setEffectsBaseVolume(effectsBase_);
  emit("volume se " + formatNumber(effectsBase_));
}

void AudioManager::update(double dt) {
  if (!pending_.empty()) {
    std::vector<Pending> due;
    for (auto& p : pending_) p.remaining -= dt;
    for (auto it = pending_.begin(); it != pending_.end();) {
      // The margin absorbs rounding: a delay of 1 less ten steps of 0.1 leaves about 1.4e-16,
      // which should count as due.
      if (it->remaining <= 1e-9) {
        due.push_back(*it);
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& p : due) {
      if (p.music)
        startMusic(p.path, p.rate, p.loop);
      else
        playEffect(p.path, p.rate, 0, 1, p.loop);
    }
  }
  if (fade_.active) {
    fade_.elapsed += dt;
    float t = fade_.seconds > 0 ? static_cast<float>(std::min(1.0, fade_.elapsed / fade_.seconds)) : 1.f;
    // Halfway through a fade-out t is 0.5 and the factor 0.5; with base 0.8 and rate 1 the backend
    // gets 0.4.
    fadeFactor_ = fade_.from + (fade_.to - fade_.from) * t;
    applyMusicVolume();
    if (t >= 1) {
      fade_.active = false;
      // The callback is moved out and the fade marked as finished before it runs, so it may start
      // another fade without being overwritten itself.
      auto done = std::move(fade_.done);
      fade_.done = nullptr;
      if (done) done();
    }
  }
}

}  // namespace engine
