// What every stage owes the rest of the game, checked over the stage table: its template loads through
// the stage-select button and carries the controller the drag dispatcher looks for, its sheets, the
// targets its drop rules name, every field its controller binds, and its hint panel. Then one table of
// outcomes: a trigger locks the room, its animation plays, and its overlay opens after its time.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/stage_catalogue.h"
#include "stages/stage_controller.h"
#include "tests/game/game_fixture.h"
#include "tests/stages/outcome_table.h"

namespace gametest {
namespace {

bool templateExists(const game::StageInfo& row) {
  return std::filesystem::exists(std::string(TALISMAN_ASSET_DIR) + "/" + row.templatePath + ".json");
}

// Every stage that is built, or whose template is there: both halves must be present.
std::vector<int> stagesToCheck() {
  std::vector<int> numbers;
  for (const game::StageInfo& row : game::allStages())
    if (row.controllerClass || templateExists(row)) numbers.push_back(row.number);
  return numbers;
}

// The object NAME in a template's description, searched depth first.
const nlohmann::json* childNamed(const nlohmann::json& node, const std::string& name) {
  // The node itself is tried before its children, so with duplicate names the first one in
  // document order wins. A node without a name counts as "" and cannot match a real name. The
  // result points into the document passed in, which must outlive it.
  if (node.value("name", "") == name) return &node;
  if (!node.contains("children")) return nullptr;
  for (const nlohmann::json& child : node["children"])
    if (const nlohmann::json* found = childNamed(child, name)) return found;
  return nullptr;
}

// True when OBJ or one of its descendants, shown or not, is a trigger area tagged TAG.
bool hasTrigger(const engine::GameObject& obj, const std::string& tag) {
  // Tag and trigger area must sit on the same object. A tagged object without a BoxTrigger does
  // not count, but the search still goes on into its children.
  if (obj.tag() == tag && obj.get<engine::BoxTrigger>()) return true;
  for (const auto& child : obj.children())
    if (hasTrigger(*child, tag)) return true;
  return false;
}

class StageContract : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  const game::StageInfo& row() { return game::stageInfo(GetParam()); }
};

TEST_P(StageContract, TheTemplateAndTheControllerBelongTogether) {
  // Both halves are asserted before the boot, so that a missing one is reported by name and not as
  // a failure somewhere in the loading.
  ASSERT_TRUE(row().controllerClass) << "stage " << GetParam() << " has a template but no controller";
  ASSERT_TRUE(templateExists(row())) << "stage " << GetParam() << " has no template " << row().templatePath;
  bootIntoStage(GetParam());
  // Loading problems show up as trace lines holding the word "error" between spaces. The first one
  // ends the test and is printed whole.
  for (const std::string& line : engine().trace().lines())
    ASSERT_EQ(line.find(" error "), std::string::npos) << "stage " << GetParam() << ": " << line;
  engine::GameObject* manager = engine().find("StageManager");
  ASSERT_NE(manager, nullptr);
  // One check for two rules: the component named in the table must exist on the manager, and it
  // must derive from StageController. The cast gives null when either fails.
  EXPECT_NE(dynamic_cast<stages::StageController*>(manager->getByClassName(row().controller)), nullptr)
      << "stage " << GetParam() << ": StageManager carries no " << row().controller;
}

TEST_P(StageContract, SheetsLieTenUnitsApartAsManyAsTheTableSays) {
  boot();
  // Works on the template's description and not on spawned objects, so the positions compared are
  // the ones written in the file.
  const nlohmann::json* move = childNamed(engine().assets().json(row().templatePath), "StageMove");
  ASSERT_NE(move, nullptr) << "stage " << GetParam() << ": no StageMove";
  int sheets = 0;
  // A StageMove without children gives an empty array, so the loop is skipped and the count stays
  // 0. The conditional yields a copy of the list, which the range-for keeps alive until the loop
  // ends.
  for (const nlohmann::json& child :
       move->contains("children") ? (*move)["children"] : nlohmann::json::array()) {
    std::string name = child.value("name", "");
    // Other children may lie between the sheets; they are skipped and do not raise the count.
    if (name.rfind("sheet", 0) != 0) continue;
    ++sheets;
    // The running count doubles as the expected number, so the sheets must also be listed in
    // order. Three sheets have to read sheet1 at x 0, sheet2 at 10 and sheet3 at 20.
    EXPECT_EQ(name, "sheet" + std::to_string(sheets)) << "stage " << GetParam();
    // A missing position reads as 0, which suits sheet1 alone: a sheet2 without one fails with 0
    // against 10. Multiples of ten are exact in a double, so the plain comparison below needs no
    // tolerance.
    double x = child.contains("pos") ? child["pos"][0].get<double>() : 0;
    EXPECT_EQ(x, 10.0 * (sheets - 1)) << "stage " << GetParam() << ": " << name;
  }
  EXPECT_EQ(sheets, row().sheets) << "stage " << GetParam();
}

TEST_P(StageContract, EveryTargetTheDropRulesNameIsInTheRoom) {
  bootIntoStage(GetParam());
  auto* controller =
      dynamic_cast<stages::StageController*>(engine().find("StageManager")->getByClassName(row().controller));
  ASSERT_NE(controller, nullptr);
  // The tags come from the controller's own rules, so a new rule is covered without touching this
  // test. The search starts at the root of the live stage and ignores visibility, so a target that
  // a later scene has to reveal counts as present.
  for (const std::string& tag : controller->dropTargetTags())
    EXPECT_TRUE(hasTrigger(*pm().nowstage, tag))
        << "stage " << GetParam() << ": no trigger area is tagged " << tag;
}

TEST_P(StageContract, TheTemplateSetsEveryFieldItsControllerBinds) {
  boot();
  // The description is enough here; the stage itself is not started. What the template writes is
  // compared with what the registry says the controller class can bind.
  const nlohmann::json& desc = engine().assets().json(row().templatePath);
  const nlohmann::json* manager = childNamed(desc, "StageManager");
  ASSERT_NE(manager, nullptr) << "stage " << GetParam() << ": no StageManager";
  const nlohmann::json* component = nullptr;
  // at() throws when the manager has no component list, and gtest reports that as a failure. The
  // loop runs to the end, so the last component of the right type would be the one examined.
  for (const nlohmann::json& c : manager->at("components"))
    if (c.value("type", "") == row().controller) component = &c;
  ASSERT_NE(component, nullptr) << "stage " << GetParam() << ": StageManager carries no " << row().controller;
  const engine::ClassInfo* info = engine().registry().find(row().controller);
  ASSERT_NE(info, nullptr);
  // Goes from the class to the template, not the other way round: a bound field missing in the
  // JSON fails, while extra keys in the JSON pass unnoticed.
  for (const auto& [field, setter] : info->fields()) {
    if (field == "pos") continue;  // the overlays' origin, never set
    // Tests that the key is there, not what it holds; a field written as null passes as well.
    EXPECT_TRUE(component->contains(field)) << "stage " << GetParam() << ": " << field;
  }
}

TEST_P(StageContract, ItsHintPanelOpens) {
  bootIntoStage(GetParam());
  // A stage that opens with a locked scene hands the hint button over when that scene ends.
  for (int frame = 0; frame < 5 * 60 && !pm().hintbutton->interactable; ++frame) step();
  press("HintPanelON");
  EXPECT_TRUE(active("HintManager")) << "stage " << GetParam();
  // The open manager alone would not tell whose hints it shows. The traced spawn ties it to the
  // path in this stage's table row.
  EXPECT_TRUE(traced(std::string("spawn ") + row().hintPath));
}

// Tests are named after the stage number, as in "Stage7", which makes one stage easy to filter.
// gtest wants unique names, so a number may appear once in the list.
INSTANTIATE_TEST_SUITE_P(Stages, StageContract, ::testing::ValuesIn(stagesToCheck()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });


// Each table row becomes a test with a game of its own. The test goes through one full round: room
// at the start, moves, trigger, locked scene, overlay, and retry back to the start.
class StageOutcome : public GameTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(StageOutcome, LocksTheRoomPlaysItsSceneAndOpensItsOverlay) {
  const Outcome& o = GetParam();
  const bool cleared = std::string(o.overlay) == kStageClear;
  const std::string name = game::stageInfo(o.stage).progressionName;
  bootIntoStage(o.stage);
  step();
  const bool unlockedAtStart = pm().menubutton->interactable;  // false while an opening scene plays
  std::vector<std::string> hiddenNames;
  std::map<std::string, bool> atStart;
  std::istringstream hidden(o.hidden);
  for (std::string h; hidden >> h;) {
    hiddenNames.push_back(h);
    atStart[h] = active(h);
  }
  play(o.moves);
  ASSERT_FALSE(active(o.animation));
  for (const std::string& h : hiddenNames) EXPECT_TRUE(active(h)) << h << " is shown until the outcome";
  std::istringstream trigger(o.trigger);
  std::string verb, item;
  trigger >> verb >> item;
  play(o.trigger);

  EXPECT_TRUE(active(o.animation));
  for (const std::string& h : hiddenNames) EXPECT_FALSE(active(h)) << h;
  if (verb == "drag") {
    EXPECT_EQ(itemBar().slotHolding(item), 0) << "the dropped item is used up";
  }
  EXPECT_FALSE(pm().menubutton->interactable);
  EXPECT_TRUE(active("itemlistblock"));
  EXPECT_EQ(engine().prefs().getInt("clear"), cleared ? o.stage : o.stage - 1);
  // Nothing in the room takes a tap while the scene plays.
  EXPECT_EQ(hitAt({0, 0}).rfind("InputBlocker", 0), 0u) << hitAt({0, 0});

  double opened = 0;
  for (int frame = 1; frame <= 6 * 60 && !active(o.overlay); ++frame) {
    step();
    opened = frame / 60.0;
  }
  ASSERT_TRUE(active(o.overlay)) << "no overlay within 6 s";
  EXPECT_LE(opened, o.seconds + 1e-9);
  EXPECT_GT(opened, o.seconds - 0.3);
  EXPECT_TRUE(traced(std::string("analytics progression ") + (cleared ? "Complete " : "Fail ") + name));
  EXPECT_FALSE(traced(std::string("analytics progression ") + (cleared ? "Fail " : "Complete ") + name));
  EXPECT_FALSE(active("StageUISet"));
  EXPECT_FALSE(pm().menubutton->interactable);

  // The overlay's retry, tapped in the frame the overlay appeared, gives the room back as it was.
  press(cleared ? "ClearRetryStage" : "OverRetryStage");
  step();
  EXPECT_EQ(pm().menubutton->interactable, unlockedAtStart);
  EXPECT_FALSE(active(o.animation));
  for (const std::string& h : hiddenNames) EXPECT_EQ(active(h), atStart[h]) << h << " as at the start";
}

// The name joins stage and outcome, so two rows of one stage need names that still differ once the
// punctuation is replaced.
INSTANTIATE_TEST_SUITE_P(Stages, StageOutcome, ::testing::ValuesIn(kOutcomes), [](const auto& info) {
  std::string name = "Stage" + std::to_string(info.param.stage) + "_";
  // gtest accepts letters, digits and underscores in a name, so other characters turn into
  // underscores: "the frog in the hole, window shut" becomes
  // "Stage16_the_frog_in_the_hole__window_shut", with two underscores for the comma and the space.
  // The cast is needed because isalnum is undefined for negative char values.
  for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
}  // namespace gametest
