// Stage 22: the stool that takes one pot at a time, and the ball whose throw depends on which pot
// stands there (the outcomes belong to the shared outcome table).
#include "stages/stage022.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Boots stage 22 before each test and gives typed access to its controller, whose tubo1ON and
// tubo2ON flags tell which pot is on the stool.
class Stage022Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(22); }
  stages::Stage022& stage() { return stageController<stages::Stage022>(); }
};

// Each row sets the stool, makes one drop and checks the stool and the scene afterwards. The ball
// on drop1 is taken whatever the stool holds, but the scene differs: anim4 for the first pot,
// anim5 for the second, anim3 for none. A pot goes only onto an empty stool.
TEST_F(Stage022Test, TheStoolAndTheBallFollowTheDropTable) {
  enum Stool { Empty, Pot1, Pot2 };
  struct Case {
    Stool stool;  // what stands on the stool before the drop
    const char* item;
    const char* tag;
    bool used;
    const char* shows;  // the scene the drop starts, "" for none
    Stool after;
  };
  const Case cases[] = {
      {Pot1, "boal", "drop1", true, "anim4", Empty},  {Pot2, "boal", "drop1", true, "anim5", Empty},
      {Empty, "boal", "drop1", true, "anim3", Empty}, {Pot1, "boal", "point1", false, "", Pot1},
      {Empty, "boal", "point1", false, "", Empty},    {Empty, "tubo1", "point1", true, "", Pot1},
      {Empty, "tubo2", "point1", true, "", Pot2},     {Pot1, "tubo2", "point1", false, "", Pot1},
      {Pot2, "tubo1", "point1", false, "", Pot2},     {Empty, "tubo1", "drop1", false, "", Empty},
      {Pot2, "ohuda", "point1", false, "", Pot2},     {Empty, "ohuda", "drop1", true, "anim6", Empty},
      {Empty, "pen", "drop1", false, "", Empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.tag + " with stool " + std::to_string(c.stool));
    bootIntoStage(22);
    if (c.stool != Empty) {
      // The setup goes through the same Swipe as the drop under test, so flag and object are set
      // together. It is asserted because the row means nothing without its pot.
      ASSERT_TRUE(stage().Swipe(c.stool == Pot1 ? "tubo1" : "tubo2", "point1"));
    }
    EXPECT_EQ(stage().Swipe(c.item, c.tag), c.used);
    step();
    // The flags and the visible objects are checked separately, since they must agree: a throw
    // that hits has to clear both.
    EXPECT_EQ(stage().tubo1ON, c.after == Pot1);
    EXPECT_EQ(stage().tubo2ON, c.after == Pot2);
    EXPECT_EQ(active("OBJtubo1ON"), c.after == Pot1);
    EXPECT_EQ(active("OBJtubo2ON"), c.after == Pot2);
    for (const char* scene : {"anim3", "anim4", "anim5", "anim6"})
      EXPECT_EQ(active(scene), std::string(c.shows) == scene) << scene;
    EXPECT_EQ(active("taku"), std::string(c.shows).empty());
    // Only the talisman on drop1 moves the saved progress to 22. After every other drop it is
    // still 21.
    EXPECT_EQ(engine().prefs().getInt("clear"), std::string(c.shows) == "anim6" ? 22 : 21);
  }
}

// Plays the whole route with real taps and drags for both pots, because each pot has its own scene
// and both must end in the same room.
TEST_F(Stage022Test, EitherPotsSceneGivesPlayBackWithThePenAndThePaper) {
  for (const char* pot : {"tubo1", "tubo2"}) {
    SCOPED_TRACE(pot);
    bootIntoStage(22);
    const std::string p(pot);
    play("press TAPboal\npress TapOKbtn\npress TAP" + p + "\npress TapOKbtn\ndrag " + p +
         " point1\ndrag boal drop1");
    // Checked before the wait: during the scene the menu is locked and the rewards are not yet in
    // the room.
    EXPECT_FALSE(pm().menubutton->interactable);
    EXPECT_FALSE(active("pen") || active("kami"));
    wait(2.5);
    EXPECT_TRUE(pm().menubutton->interactable);
    EXPECT_FALSE(active("anim4") || active("anim5"));
    EXPECT_TRUE(active("taku") && active("anim1") && active("pen") && active("kami"));
    // The child has thrown the ball for good.
    EXPECT_FALSE(active("ITEMboal2") || active("natu"));
    EXPECT_TRUE(active("natu2"));
    // The first two confirmations close the pickup dialogs of pen and paper. One frame later a
    // third closes the dialog of the talisman made from them, so ohuda alone is left in the bar.
    play("press penGET\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn");
    EXPECT_EQ(bar(), "ohuda - - -");
    // Both flags are down again once the pen and paper have been combined.
    EXPECT_FALSE(stage().penok || stage().kamiok);
  }
}

}  // namespace
}  // namespace gametest
