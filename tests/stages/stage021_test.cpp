// Stage 21: the limit of four things in hand with the bin that frees a place, the broom and the pen
// that are not counted yet take a slot, the clean-room scene started by the fifth piece, and the drop
// table (the outcomes belong to the shared outcome table).
#include "stages/stage021.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Play-script moves that lead up to a case.
constexpr const char* kThreePieces =
    "press Tapgomi1\npress TapOKbtn\npress Tapgomi2\npress TapOKbtn\npress Tapgomi4\npress TapOKbtn\n";
constexpr const char* kBinThem = "drag gomi1 point1\ndrag gomi2 point1\ndrag gomi1 point1\n";
constexpr const char* kBroom = "press TAPlokka\npress Taphouki\npress TapOKbtn\n";
constexpr const char* kSweepThePen = "drag houki point2\nwait 2.9\n";

class Stage021Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(21); }
  stages::Stage021& stage() { return stageController<stages::Stage021>(); }
  bool warned() { return stage().tyuui->currentState() == "tyuuianimPlay"; }
};

TEST_F(Stage021Test, HandsHoldFourThingsAndAFullHandLosesNothing) {
  struct Case {
    const char* name;
    std::string moves;
    const char* tap;    // the pickup tried last
    const char* stays;  // the object it would take: still in the room when refused
    bool refused;
    const char* bar;
    int counted;
  };
  const Case cases[] = {
      {"three pieces and the paper fill the hands", kThreePieces, "kamiGET", "kami", false,
       "gomi1 gomi2 gomi1 kami", 4},
      {"a fifth counted thing is refused", std::string(kThreePieces) + "press kamiGET\npress TapOKbtn\n",
       "Tapgomi3", "ITEMgomi3", true, "gomi1 gomi2 gomi1 kami", 4},
      {"the broom is refused with four counted things",
       std::string(kThreePieces) + "press kamiGET\npress TapOKbtn\npress TAPlokka\n", "Taphouki", "ITEMhouki",
       true, "gomi1 gomi2 gomi1 kami", 4},
      {"the broom is taken with three and not counted", std::string(kThreePieces) + "press TAPlokka\n",
       "Taphouki", "ITEMhouki", false, "gomi1 gomi2 gomi1 houki", 3},
      {"three pieces and the broom: the next piece waits",
       std::string(kThreePieces) + "press TAPlokka\npress Taphouki\npress TapOKbtn\n", "Tapgomi3",
       "ITEMgomi3", true, "gomi1 gomi2 gomi1 houki", 3},
      {"the bin frees a place",
       std::string(kThreePieces) + "press kamiGET\npress TapOKbtn\ndrag gomi2 point1\n", "Tapgomi3",
       "ITEMgomi3", false, "gomi1 gomi2 gomi1 kami", 4},
      {"the swept pen is not counted", std::string(kThreePieces) + kBroom + kSweepThePen, "penGET", "ITEMpen",
       false, "gomi1 gomi2 gomi1 pen", 3},
      {"the swept pen waits for a free slot",
       std::string(kBroom) + kSweepThePen + kThreePieces + "press kamiGET\npress TapOKbtn\n", "penGET",
       "ITEMpen", true, "gomi1 gomi2 gomi1 kami", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(21);
    play(c.moves);
    ASSERT_TRUE(active(c.stays));
    ASSERT_FALSE(warned());
    play(std::string("press ") + c.tap + (c.refused ? "\n" : "\npress TapOKbtn\n"));
    EXPECT_EQ(warned(), c.refused);
    EXPECT_EQ(active(c.stays), c.refused);
    EXPECT_FALSE(active("DialogPanel"));
    EXPECT_EQ(bar(), c.bar);
    EXPECT_EQ(stage().ITEMMAX, c.counted);
  }
}

TEST_F(Stage021Test, TheFifthPieceCleansTheRoomOnceItsDialogIsClosed) {
  play(std::string(kThreePieces) + kBinThem + "press Tapgomi3\npress TapOKbtn\npress Tapgomi5\n");
  EXPECT_EQ(stage().gomiget, 5);
  step(3);
  EXPECT_FALSE(active("anim4")) << "the dialog of the fifth piece is still open";
  play("press TapOKbtn");
  EXPECT_TRUE(active("anim4"));
  EXPECT_EQ(stage().gomiget, 0);
  EXPECT_FALSE(active("anim1") || active("hana") || active("natu"));
  EXPECT_TRUE(active("taku"));
  EXPECT_FALSE(pm().menubutton->interactable);
  wait(3.1);
  // The scene gives the controls back and is not started again; the ghost stays in the room.
  EXPECT_TRUE(pm().menubutton->interactable);
  wait(2);
  EXPECT_TRUE(pm().menubutton->interactable);
  EXPECT_TRUE(active("anim4"));
  EXPECT_TRUE(active("ghostTarget"));
  EXPECT_EQ(hitAt({0, 0}).rfind("InputBlocker", 0), std::string::npos) << hitAt({0, 0});
}

TEST_F(Stage021Test, DropsTheTableKnowsAndTheRestGoBack) {
  struct Case {
    const char* item;
    const char* tag;
    bool used;
    const char* shows;  // the scene the drop starts, "" for none
    int counted;        // ITEMMAX afterwards, from 2
  };
  const Case cases[] = {
      {"houki", "drop1", true, "anim3", 2}, {"houki", "point2", true, "anim6", 2},
      {"houki", "point1", false, "", 2},    {"gomi1", "point1", true, "", 1},
      {"gomi2", "point1", true, "", 1},     {"gomi1", "drop1", false, "", 2},
      {"gomi2", "point2", false, "", 2},    {"ohuda", "point1", false, "", 2},
      {"ohuda", "point2", false, "", 2},    {"kami", "point1", false, "", 2},
      {"pen", "point2", false, "", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.tag);
    bootIntoStage(21);
    play("press Tapgomi1\npress TapOKbtn\npress Tapgomi2\npress TapOKbtn");
    EXPECT_EQ(stage().Swipe(c.item, c.tag), c.used);
    step();
    EXPECT_EQ(stage().ITEMMAX, c.counted);
    EXPECT_EQ(active("openbako"), c.counted == 1);
    for (const char* scene : {"anim3", "anim6", "anim7"})
      EXPECT_EQ(active(scene), std::string(scene) == c.shows) << scene;
    EXPECT_EQ(active("taku"), std::string(c.shows).empty());
    EXPECT_EQ(engine().prefs().getInt("clear"), 20);
  }
}

}  // namespace
}  // namespace gametest
