// The SDL2_mixer backend on SDL's dummy audio driver (no sound card needed): it opens, plays music
// and effects from the real sound files, and sets volumes, pauses and stops without errors.
#include "app/sdl/sdl_audio_backend.h"

#include "app/sdl/audio_opener.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "temp_dir.h"

namespace app {
namespace {

// Runs the backend on a real mixer and checks the outcome by asking SDL_mixer rather than the
// backend; a volume of -1 reads the level without changing it. SetUp opens a fresh backend for
// each fixture test, and its log callback gathers messages in a shared list, so a test can tell
// silent success from a logged failure. One test hands the backend to an audio manager, and the
// last two take theirs from AudioOpener, where the device outlives the backend. The mixer is
// global to the process, so one backend must be gone before the next opens.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // "disk" works too when set from outside
    backend = open(assets);
    ASSERT_NE(backend, nullptr) << error;
  }

  std::unique_ptr<SdlAudioBackend> open(const engine::Assets& from) {
    return SdlAudioBackend::open(from, [this](const std::string& t) { logged.push_back(t); }, error);
  }
  // The channel playing now, or -1.
  static int playingChannel() {
    // Gives the lowest busy channel, so it identifies an effect only while no other effect is
    // playing.
    for (int c = 0; c < SdlAudioBackend::kChannels; ++c)
      if (Mix_Playing(c)) return c;
    return -1;
  }

  engine::Assets assets{TALISMAN_ASSET_DIR};
  std::vector<std::string> logged;
  std::string error;
  // Declared last so that it is destroyed first: its log callback writes to logged through this
  // fixture.
  std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SdlAudioBackendTest, PlaysMusicAndSetsItsVolume) {
  backend->playMusic("BGM/bgm1", true);
  EXPECT_TRUE(Mix_PlayingMusic());
  backend->setMusicVolume(0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  backend->pauseMusic();
  EXPECT_TRUE(Mix_PausedMusic());
  backend->resumeMusic();
  EXPECT_FALSE(Mix_PausedMusic());
  backend->playMusic("BGM/bgm2", false);  // replaces the first track
  EXPECT_TRUE(Mix_PlayingMusic());
  backend->stopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
  // The message is streamed only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SdlAudioBackendTest, PlaysEffectsAtTheirVolumeUnderTheBaseVolume) {
  backend->setEffectsBaseVolume(0.25f);
  // The base volume goes to the mixer's master volume: 0.25 of 128 is 32. The effect's own 0.5
  // stays on its channel as 64, so the two multiply while mixing and can be changed separately.
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 4);
  backend->playEffect("SE/seikai", 0.5f, false);
  int channel = playingChannel();
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  backend->setEffectsBaseVolume(1);  // applies to what already plays
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
  backend->pauseEffects();
  EXPECT_EQ(Mix_Paused(channel), 1);
  backend->resumeEffects();
  EXPECT_EQ(Mix_Paused(channel), 0);
  backend->stopEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SdlAudioBackendTest, ALoopedEffectOutlastsItsLength) {
  backend->playEffect("SE/tap", 1, true);  // 35 ms long
  // 300 ms is more than eight times the sound's length, so an effect played once would have ended
  // by now.
  SDL_Delay(300);
  EXPECT_GE(playingChannel(), 0);
  backend->stopEffects();
  EXPECT_EQ(playingChannel(), -1);
}

TEST_F(SdlAudioBackendTest, StopsOneEffectButNeverALaterOneOnItsChannel) {
  // The returned id names one playing of an effect, not its channel. That is how a stale id can be
  // told from the one now using the same channel.
  int first = backend->playEffect("SE/tap", 1, true);
  ASSERT_GE(first, 0);
  int channel = playingChannel();
  backend->stopEffect(first);
  EXPECT_EQ(Mix_Playing(channel), 0);
  int second = backend->playEffect("SE/tap", 1, true);  // the same free channel again
  EXPECT_NE(second, first);
  backend->stopEffect(first);  // stale: leaves the new effect alone
  EXPECT_EQ(Mix_Playing(channel), 1);
  backend->stopEffect(second);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioBackendTest, EffectsBeyondTheChannelsAreDropped) {
  // The effects loop so that none ends and frees a channel during the test. The last four find no
  // free channel and are dropped without a log message, since this is not an error.
  for (int i = 0; i < SdlAudioBackend::kChannels + 4; ++i) backend->playEffect("SE/seikai", 1, true);
  EXPECT_EQ(Mix_Playing(-1), SdlAudioBackend::kChannels);
  EXPECT_TRUE(logged.empty());
}

TEST_F(SdlAudioBackendTest, DrivesTheAudioManagersVolumesAndFades) {
  engine::AudioManager manager;
  manager.setBackend(std::move(backend));
  manager.setMusicBaseVolume(0.5f);
  manager.playMusic("BGM/bgm3", 0.5f);
  EXPECT_TRUE(Mix_PlayingMusic());
  // The base volume and the track's own multiply: 0.5 * 0.5 * 128 = 32.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
  bool faded = false;
  manager.fadeOutMusic(1, [&] { faded = true; });
  // The fade advances by the seconds passed to update, not by the clock. Halfway through one
  // second the volume is 32 / 2 = 16, and the second half brings it to 0 and calls the callback.
  manager.update(0.5);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 8);
  manager.update(0.5);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_TRUE(faded);
}

TEST_F(SdlAudioBackendTest, AMissingOrBrokenSoundIsLoggedOnceAndNeverCrashes) {
  testing::TempDir dir;
  dir.write("SE/broken.wav", "RIFF not really a wave file");
  backend.reset();  // one device at a time
  engine::Assets broken(dir / "");
  backend = open(broken);
  ASSERT_NE(backend, nullptr) << error;
  for (int i = 0; i < 3; ++i) {
    backend->playEffect("SE/broken", 1, false);
    backend->playEffect("SE/nothing", 1, false);
    backend->playMusic("BGM/nothing", true);
  }
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(Mix_PlayingMusic());
  // Nine requests give three messages, one for each name, in the order of the first failures. This
  // is an ASSERT because the lines below index the list.
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_NE(logged[0].find("SE/broken"), std::string::npos) << logged[0];
  EXPECT_NE(logged[1].find("SE/nothing"), std::string::npos) << logged[1];
  EXPECT_NE(logged[2].find("BGM/nothing"), std::string::npos) << logged[2];
}

// A new track ends the old one even when it cannot be loaded, so the music of an earlier scene
// does not play on.
TEST_F(SdlAudioBackendTest, AMissingTrackStillStopsTheOneBefore) {
  backend->playMusic("BGM/bgm1", true);
  backend->playMusic("BGM/nothing", true);
  EXPECT_FALSE(Mix_PlayingMusic());
}

// The device opened in the background plays through the backend taken from it and is closed in
// the background; with no device at all the game gets no backend and the reason.
TEST(AudioOpener, OpensPlaysAndClosesInTheBackground) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Assets assets{TALISMAN_ASSET_DIR};
  {
    // The inner block ends the opener's life before the last check, which needs its destructor to
    // have run.
    AudioOpener opener;
    std::string error;
    std::unique_ptr<SdlAudioBackend> backend = opener.take(assets, {}, error);
    ASSERT_NE(backend, nullptr) << error;
    backend->playMusic("BGM/bgm1", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    backend.reset();  // stops the sound, leaves the device open
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns how many times the device has been opened, so 1 means it is still open
    // after the backend has gone.
    EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
    opener.closeInBackground();
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "closed and stopped once the opener is gone";
}

TEST(AudioOpener, WithoutADeviceThereIsNoBackendAndAReason) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the pointer from getenv. Afterwards the pointer only
  // tells whether the variable was set at all.
  std::string saved = before ? before : "";
  // Overwrites, unlike the other tests: with 0 a driver name already set would stay and a device
  // would open.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Assets assets{TALISMAN_ASSET_DIR};
  {
    AudioOpener opener;
    std::string error;
    EXPECT_EQ(opener.take(assets, {}, error), nullptr);
    EXPECT_NE(error, "");
    opener.closeInBackground();  // nothing to close
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace app
