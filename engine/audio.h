// The audio manager: a music player and an effects player addressed by resource path ("BGM/bgm1",
// "SE/tap"), with base volumes, volume rate, delay, pitch, loop, stop, pause, resume and fades.
// Timing (delays, fades and their callbacks) lives here, so it is the same headless and in a window;
// the backend only makes the sound.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts PATH as the only music, looped or once.
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  // Sets the music's effective volume, 0 to 1 (base volume × rate × fade factor).
  virtual void setMusicVolume(float volume) = 0;
  // Plays PATH once (or looped) at VOLUME (its rate); the effects base volume applies on top.
  // Returns a voice for stopEffect, or -1 when nothing plays.
  virtual int playEffect(const std::string& path, float volume, bool loop) = 0;
  // Stops VOICE if it still plays the effect it was returned for.
  virtual void stopEffect(int voice) = 0;
  virtual void stopEffects() = 0;
  virtual void pauseEffects() = 0;
  virtual void resumeEffects() = 0;
  virtual void setEffectsBaseVolume(float volume) = 0;
};

// Makes no sound; the manager's trace lines are the whole effect.
class NullAudioBackend : public AudioBackend {
 public:
  void playMusic(const std::string&, bool) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void setMusicVolume(float) override {}
  int playEffect(const std::string&, float, bool) override { return -1; }
  void stopEffect(int) override {}
  void stopEffects() override {}
  void pauseEffects() override {}
  void resumeEffects() override {}
  void setEffectsBaseVolume(float) override {}
};

class AudioManager {
 public:
  AudioManager();
  // Replaces the backend (the default makes no sound); the new one gets the volumes and the music
  // now playing (paused if it is).
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // Receives each trace text ("music play BGM/bgm1").
  void setTraceSink(std::function<void(const std::string&)> sink) { trace_ = std::move(sink); }

  // Music. With ALLOW_DUPLICATE false, whatever music plays is stopped first, even the same track.
  void playMusic(const std::string& path, float volumeRate = 1, float delay = 0, float pitch = 1,
                 bool loop = true, bool allowDuplicate = false);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  // Fades the music's factor from 1 to 0 (out) or 0 to 1 (in) over SECONDS; DONE runs once at the end.
  void fadeOutMusic(float seconds, std::function<void()> done = {});
  void fadeInMusic(float seconds, std::function<void()> done = {});
  void setMusicBaseVolume(float volume);
  float musicBaseVolume() const { return musicBase_; }
  const std::string& currentMusic() const { return music_; }
  bool musicPaused() const { return musicPaused_; }

  // Effects.
  // Returns the voice playing it (for stopEffect), or -1 (delayed, or nothing plays).
  int playEffect(const std::string& path, float volumeRate = 1, float delay = 0, float pitch = 1,
                 bool loop = false);
  // Stops one effect started by playEffect.
  void stopEffect(int voice);
  void stopEffects();
  void pauseEffects();
  void resumeEffects();
  void setEffectsBaseVolume(float volume);
  float effectsBaseVolume() const { return effectsBase_; }

  // While SILENCED, effects are not played (a room played back at start, in an instant).
  void setEffectsSilenced(bool silenced) { effectsSilenced_ = silenced; }

  // Advances delays and fades by DT seconds of game time.
  void update(double dt);

 private:
  void startMusic(const std::string& path, float rate, bool loop);
  void applyMusicVolume();
  void emit(const std::string& text) {
    if (trace_) trace_(text);
  }

  std::unique_ptr<AudioBackend> backend_;
  std::function<void(const std::string&)> trace_;
  float musicBase_ = 1, effectsBase_ = 1;
  std::string music_;
  bool musicLoops_ = true;
  float musicRate_ = 1;
  float fadeFactor_ = 1;
  bool musicPaused_ = false;
  bool effectsSilenced_ = false;
  struct Fade {
    float from = 1, to = 1, seconds = 0;
    double elapsed = 0;
    std::function<void()> done;
    bool active = false;
  } fade_;
  struct Pending {
    bool music;
    std::string path;
    float rate;
    bool loop;
    double remaining;
  };
  std::vector<Pending> pending_;
};

}  // namespace engine
