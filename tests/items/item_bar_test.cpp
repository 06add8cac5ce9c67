// The pickup dialog and the item bar: what the dialog locks, where OK puts an item, a full bar.
#include <gtest/gtest.h>

#include "items/item_catalogue.h"
#include "items/resources_manager.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Drives the pickup dialog and the item bar through a booted stage 1 and checks them from outside:
// by the bar's text, by what a tap at a point would hit, and by the trace. Most tests go the way a
// player does, where the dialog opens, locks the controls, and OK moves the item into a slot and
// unlocks them again. The others check the item numbering, the reset and the collection records,
// which live in prefs.
class ItemBarTest : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(1); }
};

TEST_F(ItemBarTest, CatalogueNumbersMatchThePictures) {
  ASSERT_EQ(items::kItemNames.size(), 65u);
  EXPECT_EQ(ui().itemTable.at("ohuda"), 0);
  EXPECT_EQ(ui().itemTable.at("kami"), 2);
  EXPECT_EQ(ui().itemTable.at("husenkukiire"), 10);
  EXPECT_EQ(ui().itemTable.at("banana2"), 64);
  auto& pictures = items::ResourcesManager::instance->dialogItem;
  ASSERT_EQ(pictures.size(), 65u);
  // The two size checks above stop the test first if either list is short, so the index cannot run
  // past the end of names or pictures.
  for (size_t i = 0; i < pictures.size(); ++i)
    EXPECT_EQ(pictures[i]->path, "Sprites/Items/" + std::string(items::kItemNames[i])) << i;
}

TEST_F(ItemBarTest, TheOpenDialogLocksTheControlsAndCoversTheStage) {
  // One point serves twice: while the dialog is open it must hit the dialog's image, and after OK
  // the stage's own button again.
  engine::Vec2 kamiAt = engine().find("kami")->worldRect().center;
  ui().OpenDialog("pen");
  step();
  EXPECT_TRUE(active("DialogPanel"));
  EXPECT_TRUE(traced("se play SE/itemget"));
  EXPECT_EQ(hitAt(kamiAt), "Image on Canvas/DialogPanel");
  EXPECT_EQ(hitAt({4.6, 6}), "InputBlocker on Canvas/blockpanel");  // beside the dialog
  EXPECT_FALSE(pm().menubutton->interactable);
  EXPECT_FALSE(pm().rightbutton->interactable);
  EXPECT_TRUE(active("itemlistblock"));
  EXPECT_EQ(ui().itemImage->sprite->path, "Sprites/Items/pen");
  press("TapOKbtn");
  EXPECT_FALSE(active("DialogPanel"));
  EXPECT_FALSE(active("blockpanel"));
  EXPECT_TRUE(pm().menubutton->interactable);
  EXPECT_FALSE(active("itemlistblock"));
  EXPECT_EQ(hitAt(kamiAt), "Button on stage1(Clone)/StageManager/StageMove/sheet1/kami");
  EXPECT_EQ(bar(), "pen - - -");
  EXPECT_EQ(slot(1).get<engine::Image>()->sprite->path, "Sprites/Items/pen");
}

TEST_F(ItemBarTest, OkFillsTheFirstFreeSlotAndAFullBarDropsTheItem) {
  give("isi");
  give("isi");  // the same name twice: two slots
  give("hat");
  EXPECT_EQ(bar(), "isi isi hat -");
  // An inactive slot counts as free, so denti goes into slot 2 although slot 4 is free too: the
  // leftmost gap wins.
  slot(2).setActive(false);  // as if the second stone had been used
  give("denti");
  EXPECT_EQ(bar(), "isi denti hat -");
  // ringo takes slot 4, the last one free. nasi then finds none and is lost, yet its dialog must
  // still close and unlock the menu.
  give("ringo");
  give("nasi");
  EXPECT_EQ(bar(), "isi denti hat ringo");
  EXPECT_FALSE(active("DialogPanel"));
  EXPECT_TRUE(pm().menubutton->interactable);
}

TEST_F(ItemBarTest, AnUnknownItemNameIsAClearError) {
  EXPECT_THROW(ui().OpenDialog("Pen"), engine::EngineError);
}

TEST_F(ItemBarTest, ResetEmptiesEverySlotAndLeavesTheDialogAlone) {
  give("pen");
  give("kami");
  ui().OpenDialog("hat");
  ui().ResetItemList();
  EXPECT_EQ(bar(), "- - - -");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(slot(i).get<engine::Image>()->sprite, nullptr);
  EXPECT_TRUE(active("DialogPanel"));
}

TEST_F(ItemBarTest, CollectionRecordsAreWrittenOnce) {
  auto& resources = *items::ResourcesManager::instance;
  resources.ItemCollectionManager(7);
  resources.PictureCollectionManager(3);
  // Marked after the first writes, so only the repeated call for item 7 is searched for a new
  // write.
  size_t mark = traceSize();
  resources.ItemCollectionManager(7);
  EXPECT_EQ(engine().prefs().getInt("ITEM7"), 1);
  EXPECT_EQ(engine().prefs().getInt("PICTURE3"), 1);
  EXPECT_FALSE(tracedSince(mark, "prefs set"));
}

}  // namespace
}  // namespace gametest
