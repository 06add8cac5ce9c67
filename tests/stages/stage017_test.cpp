// Stage 17: the bowl's two rounds — the first colour of a pair only tints the bowl, the second
// starts the mixing, and a colour of the other round spoils it — and the relay's hand-over (the
// outcomes are in stage_contract_test.cpp).
#include "stages/stage017.h"

#include <gtest/gtest.h>

#include "game/play_manager.h"
#include "stages/stage017_relay.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using SpriteField = const engine::Sprite* stages::Stage017::*;

// The stage is driven by calling the controller's Swipe directly, so a colour can be poured
// without being in the bar. Each test starts from a fresh boot in the first round; firstMixing is
// the way into the second, and expectPour checks one table row in either round.
class Stage017Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(17); }
  stages::Stage017& stage() { return stageController<stages::Stage017>(); }

  // Pours each colour into the bowl as the drag dispatcher would; true for each drop that was used.
  std::vector<bool> pour(const std::vector<std::string>& colours) {
    // One step follows each drop, so the controller runs a frame between two colours and a scene
    // started by the last one is already active when the caller looks. Results keep the order of
    // the colours.
    std::vector<bool> used;
    for (const std::string& c : colours) {
      used.push_back(stage().Swipe(c, "drop1"));
      step();
    }
    return used;
  }
  // The first round, played out to the pen's dialog and closed.
  void firstMixing() {
    // The wait has to outlast the scene, because the press needs the pen's dialog to be open.
    // Afterwards the pen is in the bar, which the second round's hand-over relies on.
    pour({"ao", "kiiro"});
    wait(3.6);
    press("TapOKbtn");
    step();
  }

  // Exactly one of tint and animation is set in each row: a lone colour leaves a tint, while a
  // pair or a spoiling colour starts a scene. The tint is a member pointer because the tables are
  // built before the loop boots the stage again; it is read from the controller current at that
  // moment.
  struct Pour {
    const char* name;
    std::vector<std::string> colours;
    SpriteField tint;       // the bowl's picture when nothing plays
    const char* animation;  // the scene the last colour starts, or null
  };
  // The resting argument is the idle scene of the round being tested: anim1 before the first
  // mixing, anim2 after it.
  void expectPour(const Pour& c, const char* resting) {
    // A spoiling colour must be reported as used too, so {"ao", "aka"} expects {true, true}
    // although it ends in anim5.
    EXPECT_EQ(pour(c.colours), std::vector<bool>(c.colours.size(), true));
    // With a null animation all five scenes must be off; otherwise the named one must be on and
    // the other four off.
    for (const char* anim : {"anim3", "anim4", "anim5", "anim6", "anim7"})
      EXPECT_EQ(active(anim), c.animation && std::string(anim) == c.animation) << anim;
    if (c.tint) {
      EXPECT_EQ(stage().bika->sprite, stage().*c.tint);
    }
    EXPECT_EQ(active(resting), !c.animation);
    EXPECT_EQ(pm().menubutton->interactable, !c.animation);
  }
};

TEST_F(Stage017Test, FirstRoundBlueAndYellowMixAndTheOthersSpoil) {
  using S = stages::Stage017;
  const Pour cases[] = {
      {"blue alone", {"ao"}, &S::SPao, nullptr},
      {"yellow alone", {"kiiro"}, &S::SPkiiro, nullptr},
      {"blue, yellow", {"ao", "kiiro"}, nullptr, "anim3"},
      {"yellow, blue", {"kiiro", "ao"}, nullptr, "anim3"},
      {"red first", {"aka"}, nullptr, "anim5"},
      {"white first", {"siro"}, nullptr, "anim5"},
      {"blue, then red before the mixing", {"ao", "aka"}, nullptr, "anim5"},
  };
  for (const Pour& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(17);
    expectPour(c, "anim1");
    // In this table anim3 is the only mixing; anim5 is the spoiled bowl. The flag wave is expected
    // as soon as the mixing starts, not when its dialog closes.
    const bool mixing = c.animation && std::string(c.animation) == "anim3";
    EXPECT_EQ(stage().wave, mixing);
    EXPECT_EQ(active("Bika"), !mixing);
    // A spoiled bowl leaves the room standing behind it.
    EXPECT_EQ(active("taku"), !mixing);
  }
}

TEST_F(Stage017Test, AfterTheFirstMixingTheBowlIsEmptyAndTheRoundsSwap) {
  using S = stages::Stage017;
  firstMixing();
  EXPECT_TRUE(stage().wave);
  EXPECT_TRUE(active("Bika"));
  EXPECT_EQ(stage().bika->sprite, stage().SPkara);
  EXPECT_TRUE(active("anim2"));
  // anim2 has taken over as the idle scene, so neither the old idle scene nor the finished mixing
  // may remain on.
  EXPECT_FALSE(active("anim1") || active("anim3"));
  EXPECT_EQ(bar(), "pen - - -");

  const Pour cases[] = {
      {"red alone", {"aka"}, &S::SPaka, nullptr},        {"white alone", {"siro"}, &S::SPsiro, nullptr},
      {"red, white", {"aka", "siro"}, nullptr, "anim4"}, {"white, red", {"siro", "aka"}, nullptr, "anim4"},
      {"blue again", {"ao"}, nullptr, "anim5"},          {"yellow again", {"kiiro"}, nullptr, "anim5"},
  };
  for (const Pour& c : cases) {
    SCOPED_TRACE(c.name);
    // Both steps are repeated for each row, since a colour poured in the previous row would
    // otherwise count towards the next pair.
    bootIntoStage(17);
    firstMixing();
    expectPour(c, "anim2");
  }
}

TEST_F(Stage017Test, TheSecondMixingStaysAsTheRoomUntilTheTalismanIsPlaced) {
  firstMixing();
  pour({"aka", "siro"});
  wait(3.4);
  ASSERT_TRUE(active("DialogPanel"));
  EXPECT_EQ(ui().getItemName, "kami");
  // Unlike anim3, this scene stays on after its hand-over, and the bowl stays hidden with it.
  EXPECT_TRUE(active("anim4"));
  EXPECT_FALSE(active("Bika"));
  EXPECT_TRUE(active("taku"));
  // Two presses are needed: the first closes the paper's dialog, the step lets pen and paper
  // combine, and the second closes the talisman's dialog.
  press("TapOKbtn");
  step();
  press("TapOKbtn");
  EXPECT_EQ(bar(), "ohuda - - -");
  wait(2);
  EXPECT_TRUE(active("anim4"));
  // The refused targets come first, because the drop on drop2 replaces anim4 with the ending.
  for (const char* tag : {"drop1", "drop3"}) EXPECT_FALSE(stage().Swipe("ohuda", tag)) << tag;
  EXPECT_TRUE(stage().Swipe("ohuda", "drop2"));
  EXPECT_FALSE(active("anim4"));
  EXPECT_TRUE(active("anim7"));
  EXPECT_EQ(engine().prefs().getInt("clear"), 17);
}

TEST_F(Stage017Test, ColoursOffTheBowlAndOtherItemsAreRefused) {
  for (const char* colour : {"aka", "ao", "kiiro", "siro"})
    EXPECT_FALSE(stage().Swipe(colour, "drop2")) << colour;
  for (const char* item : {"pen", "kami", "kaeru"}) EXPECT_FALSE(stage().Swipe(item, "drop1")) << item;
  // A refused drop must not be remembered either, or a later single colour could complete a pair.
  EXPECT_FALSE(stage().ao || stage().kiiro || stage().aka || stage().siro);
  EXPECT_TRUE(active("anim1"));
  EXPECT_EQ(stage().bika->sprite, stage().SPkara);
}

TEST_F(Stage017Test, TheRelayHandsOverToTheNextSceneAndGivesTheControlsBack) {
  auto* relay = sceneObject("stage17(Clone)/StageManager/StageMove/anim3").get<stages::Stage017Relay>();
  ASSERT_NE(relay, nullptr);
  engine::GameObject& from = sceneObject("stage17(Clone)/StageManager/StageMove/anim3");
  engine::GameObject& to = sceneObject("stage17(Clone)/StageManager/StageMove/anim2");
  // Both ends are assigned here, so the hand-over is tested on its own, without pouring colours or
  // waiting for the mixing.
  relay->anim = &from;
  relay->nextanim = &to;
  // The source scene is switched on and the controls are switched off first; otherwise the checks
  // on them below could pass without the relay doing anything.
  from.setActive(true);
  pm().buttonOff();
  relay->animchange();
  step();
  EXPECT_FALSE(from.activeInHierarchy());
  EXPECT_TRUE(to.activeInHierarchy());
  EXPECT_TRUE(pm().menubutton->interactable);
}

}  // namespace
}  // namespace gametest
