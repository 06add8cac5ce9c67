// The audio manager: music replaced on play, delays, fades with their callbacks, base volumes, effects.
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/types.h"

namespace {

using engine::AudioManager;
using Lines = std::vector<std::string>;

// Writes every backend call as a line: "play BGM/bgm1 loop", "volume 0.5", ...
class RecordingBackend : public engine::AudioBackend {
 public:
  // Lines go to the caller's list, because the backend itself is handed over to the audio manager.
  explicit RecordingBackend(Lines& log) : log_(log) {}
  void playMusic(const std::string& path, bool loop) override {
    log_.push_back("play " + path + (loop ? " loop" : ""));
  }
  void stopMusic() override { log_.push_back("stop"); }
  void pauseMusic() override { log_.push_back("pause"); }
  void resumeMusic() override { log_.push_back("resume"); }
  void setMusicVolume(float v) override {
    log_.push_back("volume " + engine::formatNumber(v));
    // Kept as a number too, so that tests can compare it with a tolerance instead of parsing the
    // log.
    musicVolume = v;
  }
  int playEffect(const std::string& path, float v, bool loop) override {
    log_.push_back("effect " + path + " " + engine::formatNumber(v) + (loop ? " loop" : ""));
    // The log has just grown by a line, so the voice number is at least 1 and differs between
    // effects as long as the log is not cleared.
    return static_cast<int>(log_.size());
  }
  void stopEffect(int voice) override { log_.push_back("stop effect " + std::to_string(voice)); }
  void stopEffects() override { log_.push_back("stop effects"); }
  void pauseEffects() override { log_.push_back("pause effects"); }
  void resumeEffects() override { log_.push_back("resume effects"); }
  void setEffectsBaseVolume(float v) override { log_.push_back("effects volume " + engine::formatNumber(v)); }
  // -1 until the first volume arrives, a value the manager's clamped volumes cannot produce.
  float musicVolume = -1;

 private:
  Lines& log_;
};

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    auto b = std::make_unique<RecordingBackend>(backendCalls);
    // The raw pointer is taken before the move, since b is empty afterwards. It is good only while
    // this backend is the one in use.
    backend = b.get();
    audio.setBackend(std::move(b));
    audio.setTraceSink([this](const std::string& t) { trace.push_back(t); });
    // Setting a backend sends it the current volumes at once; they are cleared so that each test
    // starts with an empty log.
    backendCalls.clear();
  }
  // Backend calls other than volume changes.
  Lines playback() const {
    // The match is at the start of the line only, so "effects volume ..." lines are kept while
    // "volume ..." lines are dropped.
    Lines out;
    for (auto& c : backendCalls)
      if (c.rfind("volume ", 0) != 0) out.push_back(c);
    return out;
  }
  void frames(int n) {
    // One call stands for a frame of a sixtieth of a second, so 60 frames make the second used in
    // the delays and fades.
    for (int i = 0; i < n; ++i) audio.update(1.0 / 60);
  }

  AudioManager audio;
  RecordingBackend* backend = nullptr;
  Lines backendCalls, trace;
};

TEST_F(AudioTest, NewMusicReplacesWhateverPlays) {
  audio.playMusic("BGM/bgm1");
  audio.playMusic("BGM/bgm2");
  audio.playMusic("BGM/bgm2");  // even the same track starts again, alone
  // Each new track puts a "stop" before its "play", except the first, which has nothing to stop.
  EXPECT_EQ(playback(),
            (Lines{"play BGM/bgm1 loop", "stop", "play BGM/bgm2 loop", "stop", "play BGM/bgm2 loop"}));
  EXPECT_EQ(trace, (Lines{"music play BGM/bgm1", "music stop", "music play BGM/bgm2", "music stop",
                          "music play BGM/bgm2"}));
  EXPECT_EQ(audio.currentMusic(), "BGM/bgm2");
}

TEST_F(AudioTest, AllowedDuplicateDoesNotStopTheMusic) {
  audio.playMusic("BGM/bgm1");
  // The last two arguments turn looping off and allow a second track beside the first, hence no "
  // loop" and no "stop" in the log.
  audio.playMusic("BGM/bgm3", 1, 0, 1, false, true);
  EXPECT_EQ(playback(), (Lines{"play BGM/bgm1 loop", "play BGM/bgm3"}));
}

TEST_F(AudioTest, DelayedMusicStartsLaterAndIsReplacedByANewerOne) {
  audio.playMusic("BGM/bgm1", 1, 0.5f);
  // A delay of 0.5 s is 30 frames: nothing may be heard after 29, and the next one starts the
  // track.
  frames(29);
  EXPECT_TRUE(playback().empty());
  frames(1);
  EXPECT_EQ(playback(), (Lines{"play BGM/bgm1 loop"}));
  backendCalls.clear();
  audio.playMusic("BGM/bgm2", 1, 0.5f);
  audio.playMusic("BGM/bgm3");  // replaces the playing track and the one still waiting
  // Waits twice the delay of bgm2, so that it would have started by now if it were still queued.
  frames(60);
  EXPECT_EQ(playback(), (Lines{"stop", "play BGM/bgm3 loop"}));
}

TEST_F(AudioTest, StopDropsWaitingMusic) {
  audio.playMusic("BGM/bgm1", 1, 0.2f);
  audio.stopMusic();
  frames(30);
  // The backend is told to stop even though the track was only waiting; no "play" follows once its
  // 12 frames are over.
  EXPECT_EQ(playback(), (Lines{"stop"}));
  EXPECT_EQ(audio.currentMusic(), "");
}

TEST_F(AudioTest, PauseAndResume) {
  audio.playMusic("BGM/bgm1");
  audio.pauseMusic();
  EXPECT_TRUE(audio.musicPaused());
  audio.resumeMusic();
  EXPECT_FALSE(audio.musicPaused());
  audio.pauseEffects();
  audio.resumeEffects();
  EXPECT_EQ(trace, (Lines{"music play BGM/bgm1", "music pause", "music resume", "se pause", "se resume"}));
}

TEST_F(AudioTest, BaseVolumesAreTracedAsShortDecimalsAndClamped) {
  audio.setMusicBaseVolume(0.5f);
  audio.setEffectsBaseVolume(0.3f);
  audio.setMusicBaseVolume(0);
  audio.setEffectsBaseVolume(0);
  audio.setMusicBaseVolume(1.5f);
  audio.setEffectsBaseVolume(-1);
  // Out-of-range volumes are clamped before they are traced: 1.5 becomes 1 and -1 becomes 0. The
  // float 0.3 must read "0.3", without the digits of its binary rounding.
  EXPECT_EQ(trace, (Lines{"volume music 0.5", "volume se 0.3", "volume music 0", "volume se 0",
                          "volume music 1", "volume se 0"}));
}

TEST_F(AudioTest, MusicVolumeIsBaseTimesRateTimesFade) {
  audio.setMusicBaseVolume(0.5f);
  audio.playMusic("BGM/bgm1", 0.5f);
  // Base 0.5 times the track's own rate 0.5 gives 0.25. Half a second into the one-second
  // fade-out, the factor is 0.5 and the product 0.125.
  EXPECT_FLOAT_EQ(backend->musicVolume, 0.25f);
  audio.fadeOutMusic(1);
  frames(30);
  EXPECT_NEAR(backend->musicVolume, 0.125f, 1e-4);
  audio.setMusicBaseVolume(0);  // at once, while the music goes on
  EXPECT_FLOAT_EQ(backend->musicVolume, 0);
  EXPECT_EQ(audio.currentMusic(), "BGM/bgm1");
}

TEST_F(AudioTest, FadeCallbackRunsOnceWhenTheFadeEnds) {
  audio.playMusic("BGM/bgm1");
  int outs = 0, ins = 0;
  audio.fadeOutMusic(1, [&] { ++outs; });
  // One frame short of the fade's 60, so the callback must not have run yet.
  frames(59);
  EXPECT_EQ(outs, 0);
  frames(1);
  EXPECT_EQ(outs, 1);
  EXPECT_NEAR(backend->musicVolume, 0, 1e-6);
  frames(60);
  EXPECT_EQ(outs, 1);
  audio.fadeInMusic(1, [&] { ++ins; });
  EXPECT_NEAR(backend->musicVolume, 0, 1e-6);
  frames(120);
  EXPECT_EQ(ins, 1);
  EXPECT_NEAR(backend->musicVolume, 1, 1e-6);
  EXPECT_EQ(trace, (Lines{"music play BGM/bgm1", "music fadeout", "music fadein"}));
}

TEST_F(AudioTest, FadeOfZeroSecondsEndsAtOnce) {
  int done = 0;
  audio.fadeOutMusic(0, [&] { ++done; });
  // The callback runs inside the call itself, before any update, and the updates that follow must
  // not run it again.
  EXPECT_EQ(done, 1);
  frames(2);
  EXPECT_EQ(done, 1);
}

TEST_F(AudioTest, CallbackMayStartTheNextFade) {
  int ins = 0;
  audio.playMusic("BGM/bgm1");
  // The callback starts a new fade while the old one is being finished, so the manager must not
  // clear the fade after calling it. Each takes 30 frames, which leaves one of the 61 to spare.
  audio.fadeOutMusic(0.5f, [&] { audio.fadeInMusic(0.5f, [&] { ++ins; }); });
  frames(61);
  EXPECT_EQ(ins, 1);
  EXPECT_NEAR(backend->musicVolume, 1, 1e-6);
}

TEST_F(AudioTest, NewTrackAfterAFadeOutIsHeard) {
  audio.playMusic("BGM/bgm1");
  audio.fadeOutMusic(1);
  frames(70);
  EXPECT_NEAR(backend->musicVolume, 0, 1e-6);
  audio.playMusic("BGM/bgm2");
  // A finished fade-out leaves the volume at 0; a new track must bring it back to full or it would
  // be silent.
  EXPECT_FLOAT_EQ(backend->musicVolume, 1);
}

TEST_F(AudioTest, NewTrackDuringAFadeInFollowsTheFade) {
  // The fade runs although no music is playing yet. The track started halfway through picks it up
  // at 0.5 rather than jumping to full volume, and reaches 1 after the other 30 frames.
  audio.fadeInMusic(1);
  frames(30);
  audio.playMusic("BGM/bgm2");
  EXPECT_NEAR(backend->musicVolume, 0.5, 1e-3);
  frames(30);
  EXPECT_NEAR(backend->musicVolume, 1, 1e-6);
}

TEST_F(AudioTest, EffectsPlayNowOrAfterTheirDelay) {
  audio.playEffect("SE/tap");
  audio.playEffect("SE/pyo", 0.5f, 0.25f);
  audio.playEffect("SE/kan", 1, 0, 1, true);
  // The delay of 0.25 s is 15 frames, so SE/pyo is still waiting after 14. It is traced when it
  // starts, not when it is requested.
  frames(14);
  EXPECT_EQ(trace, (Lines{"se play SE/tap", "se play SE/kan"}));
  frames(1);
  EXPECT_EQ(playback(), (Lines{"effect SE/tap 1", "effect SE/kan 1 loop", "effect SE/pyo 0.5"}));
  EXPECT_EQ(trace.back(), "se play SE/pyo");
}

TEST_F(AudioTest, StopEffectsDropsWaitingOnes) {
  audio.playEffect("SE/pyo", 1, 0.25f);
  audio.stopEffects();
  frames(30);
  EXPECT_EQ(playback(), (Lines{"stop effects"}));
  EXPECT_EQ(trace, (Lines{"se stop"}));
}

TEST_F(AudioTest, NewBackendGetsTheCurrentVolumes) {
  audio.setMusicBaseVolume(0.5f);
  audio.setEffectsBaseVolume(0.3f);
  Lines fresh;
  audio.setBackend(std::make_unique<RecordingBackend>(fresh));
  // The new backend is told both volumes straight away, without waiting for the next change or
  // update.
  EXPECT_EQ(fresh, (Lines{"effects volume 0.3", "volume 0.5"}));
}

// The window's device opens in the background: a backend that arrives after the music started
// must play it, as it was started and in the state it is in.
TEST_F(AudioTest, NewBackendJoinsInWithTheMusicPlaying) {
  audio.playMusic("BGM/bgm1", 1, 0, 1, false);
  audio.pauseMusic();
  Lines late;
  audio.setBackend(std::make_unique<RecordingBackend>(late));
  // The order matters: volumes come first, so the track does not start at a wrong level, then the
  // track, without " loop" as it was started, and last the pause.
  EXPECT_EQ(late, (Lines{"effects volume 1", "volume 1", "play BGM/bgm1", "pause"}));
  audio.stopMusic();
  Lines afterStop;
  audio.setBackend(std::make_unique<RecordingBackend>(afterStop));
  // After a stop there is nothing to join, so a later backend gets the volumes only.
  EXPECT_EQ(afterStop, (Lines{"effects volume 1", "volume 1"}));
}

}  // namespace
