// Stage 18: the board's two counters and when they are read, the limit of four counted items in
// hand, the hatch's frame-counted slide, and the slot displays found by name (the outcomes are in
// stage_contract_test.cpp).
#include "stages/stage018.h"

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

// Tests choose between two ways of filling the bar. Taking the pieces by tapping raises itemget,
// which the hand limit depends on; hand() skips that and suits the tests about the board. Drops go
// through the bar with drop(), or straight to Swipe where its return value matters.
class Stage018Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(18); }
  stages::Stage018& stage() { return stageController<stages::Stage018>(); }

  // Puts ITEMS into the bar without the pickups (the hand count stays as it is).
  void hand(const std::vector<std::string>& items) {
    for (const std::string& item : items) give(item);
  }
  void drop(const char* item, const char* tag) { play(std::string("drag ") + item + " " + tag); }
  // The four pieces, picked up in the room.
  static constexpr const char* kAllPieces =
      "press Tapiti\npress TapOKbtn\npress Tapopentana1\npress Tapni\npress TapOKbtn\npress Taphos\n"
      "press TapOKbtn\npress Tapopentana2\npress Tapsen\npress TapOKbtn\n";
  void takeAllPieces() { play(kAllPieces); }
};

TEST_F(Stage018Test, TheBoardIsJudgedWhenItsCountersSaySo) {
  // Nothing means that the board is still waiting: neither ending plays and the room's hana is
  // still shown.
  enum Result { Nothing, Solved, Lost };
  struct Case {
    const char* name;
    Drops drops;
    Result result;
  };
  // The tiles ni and hos may fill point1 and point2 either way round, while iti belongs on point3.
  // The stroke may come at any moment and on either of the first two slots. A win needs the three
  // right tiles and the stroke; a loss needs a wrong tile and all three slots filled, with or
  // without the stroke.
  const Case cases[] = {
      {"right tiles without the stroke wait",
       {{"ni", "point1"}, {"hos", "point2"}, {"iti", "point3"}},
       Nothing},
      {"the stroke after the right tiles",
       {{"ni", "point1"}, {"hos", "point2"}, {"iti", "point3"}, {"sen", "point1"}},
       Solved},
      {"the stroke first, the tiles the other way round",
       {{"sen", "point2"}, {"hos", "point1"}, {"ni", "point2"}, {"iti", "point3"}},
       Solved},
      {"the stroke on a filled slot",
       {{"ni", "point1"}, {"sen", "point1"}, {"hos", "point2"}, {"iti", "point3"}},
       Solved},
      {"a wrong tile fills the board, no stroke",
       {{"iti", "point1"}, {"ni", "point2"}, {"hos", "point3"}},
       Lost},
      {"a wrong tile early, the stroke placed",
       {{"hos", "point3"}, {"sen", "point1"}, {"ni", "point1"}, {"iti", "point2"}},
       Lost},
      {"a wrong tile in a board not yet full", {{"iti", "point1"}, {"hos", "point2"}}, Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(18);
    std::vector<std::string> items;
    for (auto [item, tag] : c.drops) items.push_back(item);
    // Everything is handed out before the first drop, as a drag needs its item in the bar. The
    // longest row has four items, which is as many as the bar holds.
    hand(items);
    for (auto [item, tag] : c.drops) drop(item, tag);
    step(2);
    // Wrong tiles are used up like right ones, so the bar is empty whatever the result.
    EXPECT_EQ(bar(), "- - - -");
    EXPECT_EQ(active("anim5"), c.result == Solved);
    EXPECT_EQ(active("anim3"), c.result == Lost);
    EXPECT_EQ(active("hana"), c.result == Nothing);
  }
}

TEST_F(Stage018Test, ASlotTakesOneTileAndTheStrokeTakesNone) {
  // These two drops set up the refusals below: point1 now holds a tile, and the stroke has been
  // spent.
  ASSERT_TRUE(stage().Swipe("ni", "point1"));
  ASSERT_TRUE(stage().Swipe("sen", "point2"));
  EXPECT_TRUE(active("mojisen"));
  EXPECT_FALSE(stage().point2ok) << "the stroke leaves its slot empty";
  EXPECT_EQ(stage().POINT2->sprite, nullptr);
  // The list covers a filled slot (even for the same tile again), a second stroke, items that are
  // not board pieces, and a tile dropped off the board.
  const Drops refused = {{"hos", "point1"},   {"iti", "point1"}, {"ni", "point1"},  {"sen", "point3"},
                         {"ohuda", "point2"}, {"pen", "point3"}, {"kami", "drop2"}, {"iti", "drop2"}};
  for (auto [item, tag] : refused) {
    SCOPED_TRACE(std::string(item) + " on " + tag);
    EXPECT_FALSE(stage().Swipe(item, tag));
  }
  EXPECT_EQ(stage().POINT1->sprite, stage().SPni);
  EXPECT_TRUE(stage().Swipe("hos", "point2")) << "the slot under the stroke still takes a tile";
  EXPECT_EQ(stage().POINT2->sprite, stage().SPhos);
  // The three are ni, the stroke and hos. The eight refused drops must have reached neither
  // counter, or the board could be judged too early.
  EXPECT_EQ(stage().seikai, 3);
  EXPECT_EQ(stage().hazure, 0);
}

TEST_F(Stage018Test, FourCountedItemsAtATime) {
  struct Case {
    const char* name;
    std::string moves;
    const char* lastTap;
    const char* object;  // what the last tap picks up
    bool refused;
  };
  // Worked through: four pieces make 4, so the pen is refused; three pieces and the pen make 4, so
  // the last piece is refused; four pieces less the placed iti make 3, so the pen is taken and
  // brings the count back to 4.
  const Case cases[] = {
      {"four pieces, then the pen", kAllPieces, "TAPpen", "pen", true},
      {"three pieces and the pen, then the fourth piece",
       "press Tapiti\npress TapOKbtn\npress Tapopentana1\npress Tapni\npress TapOKbtn\npress Taphos\n"
       "press TapOKbtn\npress TAPpen\npress TapOKbtn\npress Tapopentana2",
       "Tapsen", "ITEMsen", true},
      {"a placed piece frees a place", std::string(kAllPieces) + "drag iti point3", "TAPpen", "pen", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(18);
    play(c.moves);
    play(std::string("press ") + c.lastTap);
    // A refused object stays in the room, and the warning appears instead of the pickup dialog.
    EXPECT_EQ(active(c.object), c.refused);
    EXPECT_EQ(active("DialogPanel"), !c.refused);
    EXPECT_EQ(active("warning"), c.refused);
    EXPECT_EQ(stage().tyuui->currentState(), c.refused ? "tyuuianimPlay" : "tyuuiIdle");
    // Refusal leaves the count at 4 and acceptance raises it from 3 to 4, so one number fits all
    // rows.
    EXPECT_EQ(stage().itemget, 4);
  }
}

TEST_F(Stage018Test, ThePaperIsNeitherCountedNorRefused) {
  takeAllPieces();
  // The paper is switched on by hand to skip solving the board, which would use up the pieces that
  // keep the hand full.
  stage().kami->setActive(true);
  play("press TAPkami");
  EXPECT_TRUE(active("DialogPanel"));
  EXPECT_FALSE(active("warning"));
  EXPECT_TRUE(stage().kamiok);
  EXPECT_EQ(stage().itemget, 4);
}

TEST_F(Stage018Test, TheHatchRisesTwentyOneFramesAndGivesThePaperInTheTwentieth) {
  hand({"ni", "hos", "iti", "sen"});
  drop("ni", "point1");
  drop("hos", "point2");
  drop("iti", "point3");
  drop("sen", "point2");
  ASSERT_TRUE(stage().timer);
  // Sampled before the first counted frame, so the loop measures the rise and not the hatch's
  // absolute position.
  const float start = stage().ita2->localPosition().y;
  EXPECT_FALSE(pm().menubutton->interactable);
  // The loop runs past frame 21 to show that the hatch stops.
  for (int frame = 1; frame <= 25; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    step();
    // At 0.04 a frame the rise is 0.40 after frame 10, 0.80 when the paper appears in frame 20,
    // and 0.84 from frame 21 on. The tolerance absorbs float rounding from the repeated additions.
    EXPECT_NEAR(stage().ita2->localPosition().y - start, 0.04f * std::min(frame, 21), 1e-4);
    EXPECT_EQ(active("kami"), frame >= 20);
    EXPECT_EQ(pm().menubutton->interactable, frame >= 20);
  }
  EXPECT_FALSE(active("anim3"));
}

TEST_F(Stage018Test, ASlotNotFoundOnTheFirstFrameIsFoundByTheNextDrop) {
  // Clearing the pointers imitates a lookup that found nothing.
  stage().POINT1 = nullptr;
  stage().POINT3 = nullptr;
  ASSERT_TRUE(stage().Swipe("ni", "point1"));
  ASSERT_NE(stage().POINT1, nullptr);
  EXPECT_EQ(stage().POINT1->sprite, stage().SPni);
  EXPECT_EQ(&stage().POINT1->object(), engine().find("POINT1"));
  // POINT3 was not the target of the drop, so one drop must look up the missing displays of other
  // slots as well.
  EXPECT_EQ(&stage().POINT3->object(), engine().find("POINT3"));
}

}  // namespace
}  // namespace gametest
