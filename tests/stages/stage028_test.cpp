// Stage 28: the camera that stays in the bar, each photo handed over once at the end of its scene, and
// the photo of home that counts only after the ghost's own photo.
#include "stages/stage028.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage028Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(28); }
  stages::Stage028& stage() { return stageController<stages::Stage028>(); }
};

// The second shot replays the scene, but its end opens no dialog, so the bar finishes with one
// copy of the photo, for example "kamera syasin1 - -".
TEST_F(Stage028Test, EachSceneHandsOverItsPhotoOnceAndLeavesTheCamera) {
  struct Case {
    const char* target;
    const char* scene;
    const char* photo;
  } cases[] = {
      {"point1", "anim2", "syasin1"}, {"point2", "anim3", "syasin2"}, {"point3", "anim1", "syasin3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    bootIntoStage(28);
    play("press kameraGET\npress TapOKbtn");
    for (int shot = 1; shot <= 2; ++shot) {
      play(std::string("drag kamera ") + c.target);
      EXPECT_TRUE(active(c.scene));
      // Slots count from 1, so the camera still sits in the first slot after the drop.
      EXPECT_EQ(itemBar().slotHolding("kamera"), 1);
      wait(2.2);
      EXPECT_FALSE(active(c.scene));
      EXPECT_EQ(active("DialogPanel"), shot == 1) << "shot " << shot;
      if (shot == 1) {
        EXPECT_EQ(ui().getItemName, c.photo);
        press("TapOKbtn");
      }
    }
    EXPECT_EQ(bar(), std::string("kamera ") + c.photo + " - -");
  }
}

TEST_F(Stage028Test, OnlyTheFirstPhotoAndOnlyAfterTheSecondClears) {
  EXPECT_FALSE(stage().Swipe("syasin1", "point2"));
  // Set by hand in place of playing the second scene. The same photo and target were refused one
  // line earlier, so this flag alone makes the difference.
  stage().syasin2get = true;
  for (const char* photo : {"syasin2", "syasin3"}) EXPECT_FALSE(stage().Swipe(photo, "point2")) << photo;
  EXPECT_FALSE(stage().Swipe("syasin1", "point1"));
  EXPECT_TRUE(stage().Swipe("syasin1", "point2"));
  EXPECT_TRUE(active("anim5"));
  EXPECT_EQ(engine().prefs().getInt("clear"), 28);
}

TEST_F(Stage028Test, ASceneEndNumberOutsideOneToThreeDoesNothing) {
  // The buttons go off first because a handled scene end would switch them on again. Starting with
  // them on, the check after the loop would prove nothing.
  pm().buttonOff();
  for (int n : {0, 4, -1}) stage().tojiruanim(n);
  EXPECT_FALSE(pm().menubutton->interactable);
  EXPECT_FALSE(stage().syasin1get || stage().syasin2get || stage().syasin3get);
}

}  // namespace
}  // namespace gametest
