// Stage 19: the yarn scenes and their relay, the trade on the rug, the shelf judged once when it is
// full, and the displays found by name (the outcomes are in stage_contract_test.cpp).
#include "stages/stage019.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation.h"
#include "engine/sprite_display.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using Drops = std::vector<std::pair<const char*, const char*>>;

// The tests follow the stage's chain: yarn from a scene, a book in trade for the yarn, then the
// shelf. Each link is tested alone by giving the items directly, so a break in one does not hide
// the others.
class Stage019Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(19); }
  stages::Stage019& stage() { return stageController<stages::Stage019>(); }
  // Looks the display up in the scene by name instead of through the controller's own pointers, so
  // it shows what is really drawn even when those were cleared. The name must belong to an object
  // with a SpriteDisplay, as nothing here checks for null.
  const engine::Sprite* shown(const char* name) {
    return engine().find(name)->get<engine::SpriteDisplay>()->sprite;
  }
};

TEST_F(Stage019Test, EachYarnSceneEndsByHandingOverItsBall) {
  const char* const balls[] = {"ITEMkedama1", "ITEMkedama2", "ITEMkedama3"};
  for (int n = 1; n <= 3; ++n) {
    // The same string names both the animator's bool and the state it leads to, for example
    // "keito2" for the second ball.
    const std::string flag = "keito" + std::to_string(n);
    SCOPED_TRACE(flag);
    bootIntoStage(19);
    play("press TAPkeitoON" + std::to_string(n));
    EXPECT_FALSE(active("taku"));
    EXPECT_TRUE(stage().anim1Anim->getBool(flag));
    EXPECT_EQ(stage().anim1Anim->currentState(), flag);
    int frames = 0;
    // The limit of 300 frames turns a scene that never hands anything over into a failure instead
    // of an endless loop.
    while (!active("DialogPanel") && frames < 5 * 60) {
      step();
      ++frames;
    }
    ASSERT_TRUE(active("DialogPanel")) << "the scene handed nothing over";
    EXPECT_TRUE(active("taku"));
    EXPECT_FALSE(stage().anim1Anim->getBool(flag));
    // The bool is already down when the dialog opens, but the ball and the animator's return to
    // idle are checked one frame later.
    step();
    EXPECT_FALSE(active(balls[n - 1]));
    EXPECT_EQ(stage().anim1Anim->currentState(), "idle");
    for (int other = 1; other <= 3; ++other) {
      if (other == n) continue;
      EXPECT_TRUE(active(balls[other - 1])) << balls[other - 1];
    }
    play("press TapOKbtn");
    EXPECT_EQ(bar(), "kedama" + std::to_string(n) + " - - -");
  }
}

TEST_F(Stage019Test, EachFriendTradesABookForTheirYarnOnTheRugOnly) {
  struct Case {
    const char* yarn;
    const char* friendName;
    const engine::Sprite* stages::Stage019::*sprite;
    const char* book;
  };
  // Yarn, friend and book go together by number: kedama2 changes the picture of HANA and brings
  // hon2.
  const Case cases[] = {
      {"kedama1", "NATU", &stages::Stage019::SPnatu, "hon1"},
      {"kedama2", "HANA", &stages::Stage019::SPhana, "hon2"},
      {"kedama3", "HAMU", &stages::Stage019::SPhamu, "hon3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yarn);
    bootIntoStage(19);
    // Remembered so that the refused drops can be shown to leave the friend's picture alone.
    const engine::Sprite* before = shown(c.friendName);
    give(c.yarn);
    // Swipe is called directly here, so the yarn stays in the bar for the real drag that follows.
    for (const char* tag : {"point1", "point3", "drop2"}) EXPECT_FALSE(stage().Swipe(c.yarn, tag)) << tag;
    EXPECT_EQ(shown(c.friendName), before);
    play(std::string("drag ") + c.yarn + " drop1");
    EXPECT_EQ(shown(c.friendName), stage().*c.sprite);
    for (const char* other : {"NATU", "HANA", "HAMU"}) {
      if (std::string(other) == c.friendName) continue;
      EXPECT_NE(shown(other), stage().*c.sprite) << other;
    }
    EXPECT_TRUE(active("DialogPanel"));
    play("press TapOKbtn");
    // The book stands in the first slot, which shows that the yarn was used up by the trade.
    EXPECT_EQ(bar(), std::string(c.book) + " - - -");
  }
}

TEST_F(Stage019Test, TheShelfIsJudgedOnceWhenAllThreeSlotsAreFilled) {
  enum Result { Nothing, Right, Wrong };
  struct Case {
    const char* name;
    Drops books;
    Result result;
  };
  // A book is right on the slot with its own number. The swapped row still has hon3 in place, so
  // one right book does not save a full shelf, and the last row shows that two right books are not
  // judged while point3 is empty.
  const Case cases[] = {
      {"each book on its own slot", {{"hon2", "point2"}, {"hon3", "point3"}, {"hon1", "point1"}}, Right},
      {"the first two swapped", {{"hon2", "point1"}, {"hon1", "point2"}, {"hon3", "point3"}}, Wrong},
      {"all three moved along", {{"hon1", "point2"}, {"hon2", "point3"}, {"hon3", "point1"}}, Wrong},
      {"two right books, one slot empty", {{"hon1", "point1"}, {"hon2", "point2"}}, Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(19);
    for (auto [book, tag] : c.books) give(book);
    for (auto [book, tag] : c.books) play(std::string("drag ") + book + " " + tag);
    step(2);
    EXPECT_EQ(bar(), "- - - -");
    EXPECT_EQ(stage().anim2Anim->getBool("seikou"), c.result == Right);
    EXPECT_EQ(stage().anim2Anim->getBool("sippai"), c.result == Wrong);
    // Without a verdict there is no flag to clear, so the row ends once the controls are seen to
    // be free.
    if (c.result == Nothing) {
      EXPECT_TRUE(pm().menubutton->interactable);
      continue;
    }
    // A wrong shelf keeps the controls until its game over; a right one gives them back with the drawer.
    EXPECT_FALSE(pm().menubutton->interactable);
    // Once judged, the full shelf is not judged again.
    stage().anim2Anim->setBool(c.result == Right ? "seikou" : "sippai", false);
    // The verdict's flag was just cleared by hand while the shelf is still full, so judging again
    // in one of these frames would raise a flag and be noticed.
    step(3);
    EXPECT_FALSE(stage().anim2Anim->getBool("seikou"));
    EXPECT_FALSE(stage().anim2Anim->getBool("sippai"));
  }
}

TEST_F(Stage019Test, ABookOnAFilledSlotStaysInHand) {
  ASSERT_TRUE(stage().Swipe("hon1", "point1"));
  EXPECT_FALSE(stage().Swipe("hon2", "point1"));
  EXPECT_FALSE(stage().Swipe("hon3", "point1"));
  EXPECT_EQ(shown("POINT1"), stage().SPhon1);
  // Only hon1 has been counted; the two refused books changed neither the slot's picture nor the
  // count.
  EXPECT_EQ(stage().seikai, 1);
  // A wrong book on an empty slot is accepted, unlike one on a filled slot.
  ASSERT_TRUE(stage().Swipe("hon3", "point2"));
  EXPECT_EQ(stage().seikai, 1) << "a book off its own slot does not count";
}

TEST_F(Stage019Test, DisplaysNotFoundOnTheFirstFrameAreFoundByTheNextDrop) {
  // One pointer to a friend and one to a shelf slot are cleared. The yarn's drop needs only the
  // first, yet both must be found again.
  stage().SRnatu = nullptr;
  stage().POINT2 = nullptr;
  ASSERT_TRUE(stage().Swipe("kedama1", "drop1"));
  ASSERT_NE(stage().SRnatu, nullptr);
  EXPECT_EQ(&stage().SRnatu->object(), engine().find("NATU"));
  EXPECT_EQ(shown("NATU"), stage().SPnatu);
  ASSERT_NE(stage().POINT2, nullptr);
  EXPECT_EQ(&stage().POINT2->object(), engine().find("POINT2"));
}

}  // namespace
}  // namespace gametest
