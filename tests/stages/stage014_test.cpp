// Stage 14: the fruits counted on the altar's tray and the ghost's entrance that the third one
// starts, the basket that takes any fruit, and the two pickups that change a girl's picture.
#include "stages/stage014.h"

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/sprite_display.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage014Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(14); }
  stages::Stage014& stage() { return stageController<stages::Stage014>(); }
  // The altar, its tray, the desk and Hana are on sheet 1; the shelf, the basket and Natsu on sheet 2.

  // Takes the three fruits into the bar in the order apple, pear, bananas.
  void takeFruits() {
    onSheet(1);
    press("TAPnasi");
    press("TapOKbtn");
    onSheet(2);
    press("TAPtana");
    press("TAPringo");
    press("TapOKbtn");
    press("TAPbanana");
    press("TapOKbtn");
  }
  void offer(const std::string& fruit) {
    onSheet(1);
    dragSlot(itemBar().slotHolding(fruit), {target("drop2")});
  }
  size_t countTraced(const std::string& text) {
    size_t n = 0;
    for (auto& line : engine().trace().lines()) n += app::containsWords(line, text) ? 1 : 0;
    return n;
  }
};

TEST_F(Stage014Test, TheThirdFruitBringsTheGhostOutOnceWhateverTheOrder) {
  const std::vector<std::vector<std::string>> orders = {
      {"ringo", "nasi", "banana2"}, {"banana2", "ringo", "nasi"}, {"nasi", "banana2", "ringo"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order[0] + ", " + order[1] + ", " + order[2]);
    bootIntoStage(14);
    takeFruits();
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_FALSE(active("anim4"));
      EXPECT_TRUE(active("anim1"));
      offer(order[i]);
      EXPECT_EQ(stage().hurutuSET, i + 1 < order.size() ? static_cast<int>(i + 1) : 4);
    }
    EXPECT_EQ(bar(), "- - - -");
    for (const char* placed : {"ringo", "nasi", "banana"}) EXPECT_TRUE(active(placed)) << placed;
    EXPECT_TRUE(active("anim4"));
    EXPECT_FALSE(active("anim1"));
    EXPECT_FALSE(pm().menubutton->interactable);
    // The entrance gives control back by itself and is not started again.
    wait(2.6);
    EXPECT_TRUE(active("ghostEating"));
    EXPECT_TRUE(pm().menubutton->interactable);
    wait(3);
    EXPECT_EQ(countTraced("se play SE/hikari"), 1u);
    EXPECT_EQ(stage().hurutuSET, 4);
    EXPECT_TRUE(pm().menubutton->interactable);
  }
}

TEST_F(Stage014Test, TheEntranceWaitsForTheFrameAfterTheThirdFruit) {
  stage().Swipe("ringo", "drop2");
  stage().Swipe("nasi", "drop2");
  step(3);
  EXPECT_FALSE(active("anim4"));
  EXPECT_TRUE(stage().Swipe("banana2", "drop2"));
  EXPECT_EQ(stage().hurutuSET, 3);
  EXPECT_FALSE(active("anim4"));
  step();
  EXPECT_EQ(stage().hurutuSET, 4);
  EXPECT_TRUE(active("anim4"));
  // While the ghost comes out, the pen on the desk takes no tap: its dialog would hand control back.
  EXPECT_EQ(hitAt(engine().find("ITEMpen")->worldRect().center).rfind("InputBlocker", 0), 0u);
  wait(2.5);
  EXPECT_EQ(hitAt(engine().find("ITEMpen")->worldRect().center),
            "Button on " + engine().find("ITEMpen")->path());
}

TEST_F(Stage014Test, EachDropOnTheTrayOrTheBasket) {
  struct Case {
    const char* item;
    const char* tag;
    bool used;
    const char* shows;  // what the drop shows: a fruit on the tray, the basket's bite, or nothing
  };
  const Case cases[] = {
      {"ringo", "drop2", true, "ringo"},    {"nasi", "drop2", true, "nasi"},
      {"banana2", "drop2", true, "banana"}, {"ringo", "drop3", true, "anim2"},
      {"nasi", "drop3", true, "anim2"},     {"banana2", "drop3", true, "anim2"},
      {"ohuda", "drop2", false, nullptr},   {"ohuda", "drop3", false, nullptr},
      {"pen", "drop2", false, nullptr},     {"kami", "drop3", false, nullptr},
      {"banana", "drop2", false, nullptr},  {"ringo", "drop1", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.tag);
    bootIntoStage(14);
    EXPECT_EQ(stage().Swipe(c.item, c.tag), c.used);
    for (const char* o : {"ringo", "nasi", "banana", "anim2"})
      EXPECT_EQ(active(o), c.shows && std::string(o) == c.shows) << o;
    bool lost = c.shows && std::string(c.shows) == "anim2";
    EXPECT_EQ(stage().hurutuSET, c.used && !lost ? 1 : 0);
    EXPECT_EQ(active("taku"), !lost);
    EXPECT_EQ(active("anim1"), !lost);
    EXPECT_TRUE(active("hana"));
    EXPECT_EQ(pm().menubutton->interactable, !lost);
  }
}

TEST_F(Stage014Test, TheGirlsGiveTheirFruitOnceAndTheirPicturesChange) {
  auto pictureOf = [this](const char* name) {
    return engine().find(name)->get<engine::SpriteDisplay>()->sprite->path;
  };
  EXPECT_EQ(pictureOf("hana1"), "Sprites/Stage/14/hana_pear");
  EXPECT_EQ(pictureOf("natu1"), "Sprites/Stage/14/natu_banana");
  onSheet(1);
  press("TAPnasi");
  EXPECT_EQ(ui().getItemName, "nasi");
  EXPECT_FALSE(active("ITEMnasi"));
  EXPECT_EQ(pictureOf("hana1"), "Sprites/Stage/14/hana_point");
  press("TapOKbtn");
  onSheet(2);
  press("TAPbanana");
  EXPECT_EQ(ui().getItemName, "banana2");
  EXPECT_EQ(pictureOf("natu1"), "Sprites/Stage/14/natu");
  press("TapOKbtn");
  // Natsu is still there to be tapped, but has nothing more to give.
  press("TAPbanana");
  step();
  EXPECT_FALSE(active("DialogPanel"));
  EXPECT_EQ(bar(), "nasi banana2 - -");
  EXPECT_TRUE(stage().banaON);
}

TEST_F(Stage014Test, RetryPutsTheFruitsBackWhereTheyWere) {
  takeFruits();
  offer("ringo");
  press("StageMenuPanelON");
  press("retrystage");
  step();
  EXPECT_EQ(stage().hurutuSET, 0);
  EXPECT_FALSE(stage().banaON);
  EXPECT_FALSE(active("ringo"));
  EXPECT_TRUE(active("ITEMnasi"));
  EXPECT_EQ(engine().find("hana1")->get<engine::SpriteDisplay>()->sprite->path, "Sprites/Stage/14/hana_pear");
  EXPECT_EQ(bar(), "- - - -");
}

}  // namespace
}  // namespace gametest
