// Stage 9: which ghost the mask wakes, the scenes of the drop chain giving the controls back on time
// and revealing the next item, and the beater losing on the ghost but booming on the big drum.
#include "stages/stage009.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage009Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(9); }
  stages::Stage009& stage() { return stageController<stages::Stage009>(); }
  // The ghost, the mask and the stick are on sheet 1; the big drum and the cupboard on sheet 2.

  // Drags the item in the first slot onto the target tagged TAG.
  void drop(const std::string& tag) {
    onSheet(tag == "drop2" ? 2 : 1);
    dragSlot(1, {target(tag)});
  }
  void giveStick() {
    give("bou");
    drop("drop1");
    wait(stages::Stage009::kStickSeconds);
  }
  void takeBeater() {
    onSheet(1);
    press("Taptataki");
    press("TapOKbtn");
  }
  // The hint, menu and sheet buttons and the item bar: all locked, or all usable.
};

TEST_F(Stage009Test, TheMaskWakesTheGhostWithTheStickOnlyOnceTheStickOrBeaterCameIntoPlay) {
  struct Case {
    const char* name;
    std::function<void()> before;
    const char* animation;
  };
  const Case cases[] = {
      {"at the start", [] {}, "anim10"},
      {"the stick only held", [this] { give("bou"); }, "anim10"},
      {"the stick given", [this] { giveStick(); }, "anim2"},
      {"the stick given and the beater taken",
       [this] {
         giveStick();
         takeBeater();
       },
       "anim2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(9);
    c.before();
    onSheet(1);
    press("TAPGameover1");
    for (const char* anim : {"anim2", "anim10"})
      EXPECT_EQ(active(anim), std::string(anim) == c.animation) << anim;
    for (const char* resting : {"taku", "anim1", "anim4"}) EXPECT_FALSE(active(resting)) << resting;
    EXPECT_TRUE(locked());
    wait(3.5);
    EXPECT_TRUE(active("GameOver(Clone)"));
  }
}

TEST_F(Stage009Test, EachSceneOfTheChainGivesTheControlsBackExactlyOnTimeAndRevealsTheNextItem) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> start;
    const char* scene;
    double seconds;
    std::vector<const char*> revealed;
    bool sceneStays;       // the scene object stays as the resting picture
  };
  const Case cases[] = {
      {"the stick on the ghost", [this] { give("bou"); }, [this] { drop("drop1"); }, "anim3",
       stages::Stage009::kStickSeconds, {"tataki", "taiko"}, false},
      {"a bare hand on the big drum", [] {},
       [this] {
         onSheet(2);
         press("TapOBJtaiko");
       },
       "anim7", stages::Stage009::kBigDrumTapSeconds, {}, false},
      {"the beater on the big drum", [this] { give("tataki"); }, [this] { drop("drop2"); }, "anim8",
       stages::Stage009::kBeaterOnBigDrumSeconds, {}, true},
      {"the small drum on the ghost",
       [this] {
         giveStick();
         give("taiko");
       },
       [this] { drop("drop1"); }, "anim5", stages::Stage009::kSmallDrumSeconds, {"pen"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(9);
    c.setUp();
    for (const char* item : c.revealed) EXPECT_FALSE(active(item)) << item;
    c.start();
    EXPECT_TRUE(active(c.scene));
    EXPECT_FALSE(active("taku"));
    // The tap or drop that started the scene ran in the frame before start() returned.
    int frames = static_cast<int>(std::lround(c.seconds * 60));
    step(frames - 2);
    EXPECT_TRUE(locked());
    for (const char* item : c.revealed) EXPECT_FALSE(active(item)) << item;
    step();
    EXPECT_TRUE(unlocked());
    EXPECT_TRUE(active("taku"));
    EXPECT_EQ(active(c.scene), c.sceneStays);
    for (const char* item : c.revealed) EXPECT_TRUE(active(item)) << item;
    EXPECT_FALSE(active("GameOver(Clone)"));
  }
}

TEST_F(Stage009Test, TheBeaterLosesOnTheGhostAndBoomsOnTheBigDrum) {
  struct Case {
    const char* tag;
    const char* scene;
    bool bigDrumStays;
    bool gameOver;  // else the ghost keeps resting with its stick
  };
  const Case cases[] = {
      {"drop1", "anim9", true, true},
      {"drop2", "anim8", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    bootIntoStage(9);
    giveStick();
    takeBeater();
    EXPECT_TRUE(stage().tatakion);
    drop(c.tag);
    EXPECT_EQ(bar(), "- - - -");
    EXPECT_TRUE(active(c.scene));
    EXPECT_EQ(active("objtaiko"), c.bigDrumStays);
    EXPECT_EQ(active("anim4"), !c.gameOver);
    wait(3.7);
    EXPECT_EQ(active("GameOver(Clone)"), c.gameOver);
    EXPECT_EQ(engine().prefs().getInt("clear"), 8);
  }
}

TEST_F(Stage009Test, ItemsWithoutARuleGoBackToTheBar) {
  for (auto [item, tag] : std::vector<std::pair<const char*, const char*>>{
           {"kami", "drop1"}, {"pen", "drop1"}, {"bou", "drop2"}, {"taiko", "drop2"}, {"ohuda", "drop2"}}) {
    SCOPED_TRACE(std::string(item) + " on " + tag);
    EXPECT_FALSE(stage().Swipe(item, tag));
  }
  give("kami");
  drop("drop2");
  EXPECT_EQ(bar(), "kami - - -");
  EXPECT_TRUE(active("anim1"));
  EXPECT_TRUE(active("objtaiko"));
  EXPECT_TRUE(unlocked());
}

}  // namespace
}  // namespace gametest
