/*
 * Drives the sound scripts through a TestGame and checks them by their traces. Most tests compare
 * the game's text log, where a handler's effects appear as lines such as "se play SE/tap". Tests
 * that need the loop flag, the volume rate or the voices being stopped put a RecordingBackend
 * under the engine's audio instead. The mute and clip player tests instantiate fixture objects and
 * step a frame before looking for startup effects, since those scripts act on the first frame and
 * not on instantiation.
 */
#include <memory>
#include <optional>

#include "engine/audio_source.h"
#include "engine/ui.h"
#include "sound/clip_player.h"
#include "sound/mute_setting.h"
#include "sound/sound_events.h"
#include "tests/services/test_game.h"

namespace {

using sound::MuteSetting;
using sound::SoundEvents;
using testing_support::TempDir;
using testing_support::TestGame;

// Records what reaches the backend: the path, whether it loops, and an effect's volume rate.
struct Played {
  std::string path;
  bool loop;
  float rate;
};
// The engine takes ownership of the recorder through setBackend, so the log is a reference to a
// vector that belongs to the test and can be read there directly.
class RecordingBackend : public engine::NullAudioBackend {
 public:
  explicit RecordingBackend(std::vector<Played>& log) : log_(log) {}
  // Music carries no volume here, so the rate is fixed at 1 and a check on the rate only says
  // something about effects.
  void playMusic(const std::string& path, bool loop) override { log_.push_back({path, loop, 1}); }
  int playEffect(const std::string& path, float volume, bool loop) override {
    log_.push_back({path, loop, volume});
    // The voice number is the log's size after the push, so the first sound gets 1 and the second
    // 2. Music entries count too, and clearing the log starts the numbers again at 1.
    return static_cast<int>(log_.size());
  }
  void stopEffect(int voice) override { stopped.push_back(voice); }
  std::vector<int> stopped;

 private:
  std::vector<Played>& log_;
};

TestGame::Options withFixtures(const std::filesystem::path* dataDir = nullptr) {
  TestGame::Options o;
  o.fixtures = "sound/fixtures";
  // Only the pointer is kept, so the directory must outlive the options and the game that reads
  // them.
  o.dataDir = dataDir;
  return o;
}

// Take the line count before an action and pass it as from to get just the lines that action
// wrote. If nothing was written, from equals the size and the result is empty.
std::vector<std::string> textsFrom(const TestGame& g, size_t from) {
  std::vector<std::string> out;
  for (size_t i = from; i < g.lines().size(); ++i) out.push_back(g.lines()[i].text);
  return out;
}

TEST(SoundEvents, HandlersWhosePathsDifferFromTheirNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"Playtrunpet", "se play SE/trumpet"}, {"Playcamera", "se play SE/camera2"},
      {"Playbraking", "se play SE/brak"},    {"Playtap", "se play SE/tap"},
      {"Playseikai", "se play SE/seikai"},   {"PlayBGM3", "music play BGM/bgm3"},
  };
  TestGame g;
  auto& facade = g.add<SoundEvents>("SoundSabManeger");
  for (auto& [handler, line] : cases) {
    g.engine().callMethod(facade, handler);
    EXPECT_EQ(g.lines().back().text, line) << handler;
  }
}

// Every play handler: its file exists, music loops and replaces the track, effects play once at rate 1.
TEST(SoundEvents, EveryPlayHandlerPlaysAnExistingSound) {
  TestGame g;
  std::vector<Played> played;
  g.engine().audio().setBackend(std::make_unique<RecordingBackend>(played));
  auto& facade = g.add<SoundEvents>("SoundSabManeger");
  int handlers = 0;
  for (auto& [name, method] : facade.classInfo().methods()) {
    // rfind with position 0 is a prefix test, so PauseBGM, StopSE and the fade handlers are
    // skipped.
    if (name.rfind("Play", 0) != 0) continue;
    ++handlers;
    SCOPED_TRACE(name);
    std::string path(SoundEvents::pathOf(name));
    ASSERT_FALSE(path.empty());
    EXPECT_FALSE(g.engine().assets().soundFile(path).empty()) << path << " has no sound file";
    // Emptying the log for each handler lets the size check below prove that one call plays
    // exactly one sound. The music state is not reset, so each BGM handler has to replace the
    // track left by the one before.
    played.clear();
    g.engine().callMethod(facade, name);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].path, path);
    bool music = path.rfind("BGM/", 0) == 0;
    EXPECT_EQ(played[0].loop, music);
    EXPECT_EQ(played[0].rate, 1.0f);
    if (music) {
      EXPECT_EQ(g.engine().audio().currentMusic(), path);
    }
  }
  // Without a fixed count the loop would also pass if it found no play handlers at all. Adding or
  // removing one means changing this number.
  EXPECT_EQ(handlers, 35);
}

TEST(SoundEvents, ControlHandlersLogFirstThenAct) {
  struct Case {
    const char* handler;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"StopBGM", {"log BGM停止", "music stop"}},
      {"PauseBGM", {"log BGM一時停止", "music pause"}},
      {"UnPauseBGM", {"log BGM再開", "music resume"}},
      {"FadeOutBGM", {"log BGMフェードアウト開始", "music fadeout"}},
      {"FadeInBGM", {"log BGMフェードイン開始", "music fadein"}},
      {"StopSE", {"log SE停止", "se stop"}},
      {"PauseSE", {"log SE一時停止", "se pause"}},
      {"UnPauseSE", {"log SE再開", "se resume"}},
  };
  for (const Case& c : cases) {
    // A fresh game for each case keeps one handler's pause or fade from affecting the next.
    TestGame g;
    auto& facade = g.add<SoundEvents>("SoundSabManeger");
    size_t from = g.lines().size();
    g.engine().callMethod(facade, c.handler);
    EXPECT_EQ(textsFrom(g, from), c.lines) << c.handler;
  }
}

TEST(SoundEvents, FadesLogTheirEndAfterOneSecondEvenWhenTheirObjectIsGone) {
  const std::pair<const char*, const char*> cases[] = {
      {"FadeOutBGM", "log BGMフェードアウト終了"},
      {"FadeInBGM", "log BGMフェードイン終了"},
  };
  for (auto& [handler, endLine] : cases) {
    SCOPED_TRACE(handler);
    TestGame g;
    g.engine().audio().playMusic("BGM/bgm1");
    auto& facade = g.add<SoundEvents>("SoundSabManeger");
    g.frames(1);
    g.engine().callMethod(facade, handler);
    g.engine().destroy(facade.object());  // the stage that asked for it ends mid-fade
    // The waits add up to 0.9, 1.1 and 3.1 seconds: the end line must be missing at the first,
    // present once at the second and not repeated by the third.
    g.wait(0.9);
    EXPECT_EQ(g.count(endLine), 0);
    g.wait(0.2);
    EXPECT_EQ(g.count(endLine), 1);
    g.wait(2);
    EXPECT_EQ(g.count(endLine), 1);
  }
}

// What the first frame applies for each stored "Mute".
TEST(MuteSetting, FirstFrameAppliesTheStoredSetting) {
  struct Case {
    const char* what;
    std::optional<int> stored;
    const char* music;
    const char* effects;
    bool onButton;
  };
  const Case cases[] = {
      {"first start, no key", std::nullopt, "volume music 0.5", "volume se 0.3", true},
      {"sound on", 0, "volume music 0.5", "volume se 0.3", true},
      {"muted", 1, "volume music 0", "volume se 0", false},
      {"any other value mutes", 7, "volume music 0", "volume se 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g(withFixtures());
    // An empty optional leaves the key absent, which is a different case from a stored 0 although
    // both expect sound on.
    if (c.stored) g.engine().prefs().seed("Mute", *c.stored);
    engine::GameObject& menu = g.engine().instantiate("Fixtures/sound_menu");
    EXPECT_EQ(g.countPrefix("volume"), 0) << "nothing before the first frame";
    g.frames(1);
    int music = g.indexOf(c.music), effects = g.indexOf(c.effects);
    ASSERT_GE(music, 0);
    // This also covers a missing effects line: music is at least 0 here, so a negative index could
    // not be greater.
    EXPECT_GT(effects, music) << "music first, then effects";
    EXPECT_EQ(menu.findChild("menupanel/soundONbutton")->activeSelf(), c.onButton);
    EXPECT_EQ(menu.findChild("menupanel/soundOFFbutton")->activeSelf(), !c.onButton);
  }
}

TEST(MuteSetting, MutingSurvivesARestart) {
  // Declared outside the inner block so that the saved data outlives the first game. The block's
  // end destroys that game before the second one starts on the same directory.
  TempDir data;
  {
    TestGame g(withFixtures(&data.path()));
    engine::GameObject& menu = g.engine().instantiate("Fixtures/sound_menu");
    g.frames(1);
    menu.findChild("menupanel/soundONbutton")->get<engine::Button>()->click();
    EXPECT_EQ(g.engine().prefs().getInt("Mute"), 1);
    EXPECT_EQ(g.count("prefs set Mute 1"), 1);
    EXPECT_TRUE(menu.findChild("menupanel/soundOFFbutton")->activeSelf());
  }
  TestGame g(withFixtures(&data.path()));
  engine::GameObject& menu = g.engine().instantiate("Fixtures/sound_menu");
  g.frames(1);
  EXPECT_EQ(g.count("volume music 0"), 1);
  EXPECT_EQ(g.count("volume se 0"), 1);
  // The muted start must not pass through full volume first.
  EXPECT_EQ(g.count("volume music 0.5"), 0);
  EXPECT_FALSE(menu.findChild("menupanel/soundONbutton")->activeSelf());
  EXPECT_TRUE(menu.findChild("menupanel/soundOFFbutton")->activeSelf());
}

TEST(MuteSetting, SoundsetIgnoresValuesOtherThanZeroAndOne) {
  for (int value : {2, -1, 100}) {
    SCOPED_TRACE(value);
    TestGame g(withFixtures());
    g.engine().instantiate("Fixtures/sound_menu");
    g.frames(1);
    auto* manager = g.engine().find("SoundManeger")->get<MuteSetting>();
    size_t from = g.lines().size();
    manager->soundset(value);
    EXPECT_TRUE(textsFrom(g, from).empty());
    // This shows as well that the first frame stores no default under "Mute".
    EXPECT_FALSE(g.engine().prefs().hasKey("Mute"));
  }
}

TEST(MuteSetting, MutingLeavesTheMusicPlaying) {
  TestGame g(withFixtures());
  g.engine().instantiate("Fixtures/sound_menu");
  g.engine().audio().playMusic("BGM/bgm2");
  g.frames(1);
  auto* manager = g.engine().find("SoundManeger")->get<MuteSetting>();
  size_t from = g.lines().size();
  manager->soundset(1);
  manager->soundset(0);
  // Each change saves the setting first, then sets music, then effects.
  EXPECT_EQ(textsFrom(g, from),
            (std::vector<std::string>{"prefs set Mute 1", "volume music 0", "volume se 0", "prefs set Mute 0",
                                      "volume music 0.5", "volume se 0.3"}));
  EXPECT_EQ(g.engine().audio().currentMusic(), "BGM/bgm2");
  EXPECT_FALSE(g.engine().audio().musicPaused());
}

TEST(ClipPlayer, PlaysItsStartClipAndClipsByIndexOnItsOwnSource) {
  TestGame g(withFixtures());
  engine::GameObject& player = g.engine().instantiate("Fixtures/clip_player");
  auto* script = player.get<sound::ClipPlayer>();
  ASSERT_EQ(script->resuleSE, player.get<engine::AudioSource>());
  EXPECT_EQ(g.count("se play SE/hikari"), 0);
  g.frames(1);
  EXPECT_EQ(g.count("se play SE/hikari"), 1);
  const std::pair<int, const char*> cases[] = {{1, "SE/camera2"}, {0, "SE/pera"}, {2, "SE/kan"}};
  for (auto& [index, path] : cases) {
    g.engine().callMethod(*script, "SEplay", index);
    EXPECT_EQ(g.lines().back().text, std::string("se play ") + path);
    EXPECT_EQ(script->resuleSE->clip.path, path);
  }
  g.frames(30);
  EXPECT_EQ(g.count("se play SE/hikari"), 1) << "the start clip plays once";
}

TEST(ClipPlayer, AClipReplacesWhatItsSourceWasPlayingAndHidingStopsIt) {
  TestGame g(withFixtures());
  std::vector<Played> played;
  auto backend = std::make_unique<RecordingBackend>(played);
  // The reference is taken before the move, because afterwards the engine holds the only owning
  // pointer.
  RecordingBackend& recorder = *backend;
  g.engine().audio().setBackend(std::move(backend));
  engine::GameObject& player = g.engine().instantiate("Fixtures/clip_player");
  auto* script = player.get<sound::ClipPlayer>();
  g.frames(1);  // the start clip: voice 1
  g.engine().callMethod(*script, "SEplay", 0);
  // Voices are numbered by the log's size, so the start clip is 1 and the two SEplay calls are 2
  // and 3. Each new clip stops the voice before it, and hiding the object stops the last.
  EXPECT_EQ(recorder.stopped, (std::vector<int>{1}));
  g.engine().callMethod(*script, "SEplay", 2);
  EXPECT_EQ(recorder.stopped, (std::vector<int>{1, 2}));
  player.setActive(false);
  EXPECT_EQ(recorder.stopped, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played.back().path, "SE/kan");
}

TEST(ClipPlayer, WithoutStartsetTheFirstFrameIsSilent) {
  TestGame g(withFixtures());
  engine::GameObject& player = g.engine().instantiate("Fixtures/clip_player");
  // Must be cleared before the first frame, which is when the start clip would play.
  player.get<sound::ClipPlayer>()->startset = false;
  g.frames(2);
  EXPECT_EQ(g.countPrefix("se play"), 0);
}

}  // namespace
