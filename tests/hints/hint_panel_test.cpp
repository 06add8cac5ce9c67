// The hint panel on the real main scene: opening and closing it from the stage UI, what it shows
// for the stored unlocks, unlocking through a rewarded ad (and in debug mode, and with no ad), the
// thirty templates, and erasing everything.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/preferences.h"
#include "hints/hint_manager.h"
#include "services/ad_manager.h"
#include "services/ad_mediation_sdk.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using services::AdManager;
using services::AdMediationSdk;

// Where stage 1's open panel lies, and what a press on its veil reaches.
constexpr const char* kPanelPath = "Canvas/StageUISet/Hint1(Clone)";
const std::string kVeil = std::string("InputBlocker on ") + kPanelPath;

class HintPanelTest : public GameTest {
 protected:
  // Boots with PREFS (plus OPON) and starts stage 1 from the stage select.
  void bootIntoStage1(std::map<std::string, int> prefs = {}) {
    prefs["OPON"] = 1;
    boot(prefs);
    press("StartScreenDEL");
    press("stage1ON");
  }

  // Opens the panel from the stage UI's hint button and lets its first frame run.
  void openPanel() {
    press("HintPanelON");
    step();
  }

  // Opens the panel of stage N over the stage being played: the panel needs only the stage number,
  // so every stage's panel can be checked from stage 1.
  void openPanelOf(int n) {
    pm().stageno = n;
    pm().HintPanelON();
    step();
  }

  void closePanel() {
    press("HintPanelOFFcall");
    step();
  }

  // The open panel of the current stage, or null.
  engine::GameObject* panel() { return engine().find("Hint" + std::to_string(pm().stageno) + "(Clone)"); }
  engine::Preferences& prefs() { return engine().prefs(); }

  bool hintShown() const { return active("hinton"); }
  bool answerShown() const { return active("answeron"); }
  std::string shown() const {
    return std::string(hintShown() ? "hint" : "-") + " " + (answerShown() ? "answer" : "-");
  }

  // The centre of the active object NAME's rectangle.
  engine::Vec2 centreOf(const std::string& name) {
    engine::GameObject* o = engine().find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->worldRect().center : engine::Vec2{};
  }

  // The controller of the open panel, or null.
  hints::HintManager* hintManager() {
    engine::GameObject* o = engine().find("HintManager");
    return o ? o->get<hints::HintManager>() : nullptr;
  }

  AdManager& ads() { return *AdManager::Instance; }

  // Rewarded ads load from now on; returns once one is ready.
  void makeRewardedAdReady() {
    ads().sdk()->setLoadBehaviour(services::AdFormat::Rewarded, services::AdLoadBehaviour::Ready);
    for (int guard = 0; guard < 60 * 5 && !ads().sdk()->isRewardedAdReady(ads().rewardAdUnitID); ++guard) step();
    ASSERT_TRUE(ads().sdk()->isRewardedAdReady(ads().rewardAdUnitID));
  }

  // Index of the first trace line from FROM on that contains TEXT's words, or npos.
  size_t lineOf(const std::string& text, size_t from = 0) {
    auto& lines = engine().trace().lines();
    for (size_t i = from; i < lines.size(); ++i)
      if (app::containsWords(lines[i], text)) return i;
    return std::string::npos;
  }
};

TEST_F(HintPanelTest, StoredKeysChooseWhatThePanelShows) {
  struct Case {
    std::map<std::string, int> prefs;
    const char* shown;
  } cases[] = {
      {{}, "- -"},                                         // fresh install: D
      {{{"hinton1", 1}, {"answeron1", 1}}, "hint answer"},  // A
      {{{"answeron1", 1}}, "- answer"},                     // B
      {{{"hinton1", 1}}, "hint -"},                         // C
      {{{"hinton1", 2}, {"answeron1", 1}}, "- -"},          // only exactly 1 counts
      {{{"hinton1", 1}, {"answeron1", -1}}, "- -"},
      {{{"hinton1", 1}, {"answeron1", 2}}, "- -"},
      {{{"hinton2", 1}, {"answeron2", 1}, {"hinton11", 1}}, "- -"},  // other stages' keys
  };
  for (const Case& c : cases) {
    std::string label;
    for (auto& [k, v] : c.prefs) label += k + "=" + std::to_string(v) + " ";
    SCOPED_TRACE(label);
    bootIntoStage1(c.prefs);
    press("HintPanelON");
    EXPECT_EQ(shown(), c.shown) << "right after opening";
    step();
    EXPECT_EQ(shown(), c.shown) << "after the panel's first frame";
    ASSERT_NE(hintManager(), nullptr);
    EXPECT_EQ(pm().Hintmane, hintManager());
  }
}

TEST_F(HintPanelTest, OpeningLocksTheStageAndClosingUnlocksIt) {
  bootIntoStage1();
  ASSERT_NE(button("Tapkami"), nullptr);
  engine::Vec2 paperAt = button("Tapkami")->object().worldRect().center;
  size_t before = traceSize();
  openPanel();
  EXPECT_TRUE(tracedSince(before, "se play SE/tap"));
  EXPECT_TRUE(tracedSince(before, "spawn Prefabs/HINT/Hint1"));
  ASSERT_NE(pm().hint, nullptr);
  EXPECT_EQ(pm().hint->name(), "Hint1(Clone)");
  EXPECT_EQ(pm().hint->parent(), pm().StageUISet);
  EXPECT_TRUE(pm().hint->onCanvas());
  EXPECT_EQ(pm().hint->worldPosition().x, 0);
  EXPECT_EQ(pm().hint->worldPosition().y, 0);
  for (engine::Button* b : {pm().hintbutton, pm().menubutton, pm().leftbutton, pm().rightbutton})
    EXPECT_FALSE(b->interactable) << b->object().name();
  EXPECT_TRUE(active("itemlistblock"));
  // The hint button and the stage lie under the panel: nothing there reacts, no second panel.
  EXPECT_EQ(hitAt(pm().Hintbutton->worldRect().center), kVeil);
  EXPECT_EQ(hitAt({4.8f, 0}), kVeil);
  click(pm().Hintbutton->worldRect().center);
  click(paperAt);
  EXPECT_FALSE(active("DialogPanel")) << "the paper under the panel was picked up";
  int panels = 0;
  engine().forEachObject([&](engine::GameObject& o) {
    panels += o.name() == "Hint1(Clone)";
    return true;
  });
  EXPECT_EQ(panels, 1);

  closePanel();
  EXPECT_EQ(engine().find("Hint1(Clone)"), nullptr);
  EXPECT_EQ(pm().hint, nullptr);
  for (engine::Button* b : {pm().hintbutton, pm().menubutton, pm().leftbutton, pm().rightbutton})
    EXPECT_TRUE(b->interactable) << b->object().name();
  EXPECT_FALSE(active("itemlistblock"));
  // The stage is playable again: the paper can be picked up.
  press("Tapkami");
  EXPECT_TRUE(active("DialogPanel"));
}

TEST_F(HintPanelTest, AWatchedAdUnlocksThePieceAndStoresIt) {
  struct Case {
    const char* button;
    const char* event;
    const char* key;
    const char* shown;
  } cases[] = {
      {"HintAddOn", "analytics design ViewHint:1", "hinton1", "hint -"},
      {"AnswerAddOn", "analytics design ViewAnswer:1", "answeron1", "- answer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    bootIntoStage1();
    makeRewardedAdReady();
    openPanel();
    size_t before = traceSize();
    press(c.button);
    size_t impression = lineOf("analytics design AdImpression:Reward", before);
    ASSERT_NE(impression, std::string::npos);
    EXPECT_NE(lineOf("ad reward show", impression), std::string::npos);
    EXPECT_EQ(shown(), "- -") << "nothing before the ad is watched";
    EXPECT_EQ(prefs().getInt(c.key), 0);

    wait(AdMediationSdk::kFullScreenTime + 0.2);
    // In order: the reward, the event, the stored key, the log line.
    size_t granted = lineOf("ad reward granted", before);
    size_t event = lineOf(c.event, before);
    size_t stored = lineOf(std::string("prefs set ") + c.key + " 1", before);
    size_t logged = lineOf("log 広告表示", before);
    ASSERT_NE(granted, std::string::npos);
    ASSERT_NE(logged, std::string::npos);
    EXPECT_LT(granted, event);
    EXPECT_LT(event, stored);
    EXPECT_LT(stored, logged);
    EXPECT_EQ(prefs().getInt(c.key), 1);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_NE(panel(), nullptr) << "the panel stays open behind the ad";
    // Only this stage's key was written.
    std::vector<std::string> keys;
    for (auto& [k, v] : prefs().values())
      if (k.rfind("hinton", 0) == 0 || k.rfind("answeron", 0) == 0) keys.push_back(k);
    EXPECT_EQ(keys, std::vector<std::string>{c.key});

    // Closed and opened again, the piece is still there.
    closePanel();
    openPanel();
    EXPECT_EQ(shown(), c.shown);
  }
}

TEST_F(HintPanelTest, UnlockingStageThreesHintLeavesStageFourLocked) {
  bootIntoStage1();
  AdManager::Instance->DebugEnable();
  openPanelOf(3);
  press("HintAddOn");
  EXPECT_TRUE(traced("analytics design ViewHint:3"));
  EXPECT_EQ(prefs().getInt("hinton3"), 1);
  closePanel();
  openPanelOf(4);
  EXPECT_EQ(shown(), "- -");
  EXPECT_EQ(prefs().getInt("hinton4"), 0);
  closePanel();
  openPanelOf(3);
  EXPECT_EQ(shown(), "hint -");
}

TEST_F(HintPanelTest, RevealedPieceCoversItsUnlockButton) {
  bootIntoStage1({{"hinton1", 1}});
  openPanel();
  // Hint revealed: a press where its button was reaches the revealed card, not the button.
  EXPECT_EQ(hitAt(centreOf("hinton")), "Image on " + std::string(kPanelPath) + "/HintManager/hinton");
  // Answer still locked: its button takes the press.
  EXPECT_EQ(hitAt(centreOf("answerlocked")), "Button on " + std::string(kPanelPath) + "/HintManager/answerlocked");
}

TEST_F(HintPanelTest, DebugModeRevealsAtOnceWithoutAnAd) {
  bootIntoStage1();
  AdManager::Instance->DebugEnable();
  openPanel();
  size_t before = traceSize();
  press("AnswerAddOn");
  EXPECT_EQ(shown(), "- answer");
  EXPECT_EQ(prefs().getInt("answeron1"), 1);
  EXPECT_TRUE(tracedSince(before, "analytics design ViewAnswer:1"));
  EXPECT_TRUE(tracedSince(before, "log 広告表示"));
  EXPECT_FALSE(tracedSince(before, "AdImpression:Reward"));
  EXPECT_FALSE(tracedSince(before, "ad reward"));
}

TEST_F(HintPanelTest, WithNoAdReadyAnUnlockTapChangesNothing) {
  bootIntoStage1();  // the fixture's ads never load
  wait(2);
  openPanel();
  size_t before = traceSize();
  press("HintAddOn");
  press("AnswerAddOn");
  wait(4);
  EXPECT_EQ(shown(), "- -");
  EXPECT_FALSE(tracedSince(before, "analytics design"));
  EXPECT_FALSE(tracedSince(before, "prefs set"));
  EXPECT_FALSE(tracedSince(before, "log 広告表示"));
  EXPECT_NE(panel(), nullptr);
}

TEST_F(HintPanelTest, UnlockingAgainSendsTheEventAndStoresAgain) {
  bootIntoStage1({{"hinton1", 1}});
  AdManager::Instance->DebugEnable();
  openPanel();
  // The revealed card hides the button from a player; the handler itself does not check.
  ASSERT_NE(hintManager(), nullptr);
  hintManager()->HintAddOn();
  EXPECT_TRUE(traced("analytics design ViewHint:1"));
  EXPECT_TRUE(traced("prefs set hinton1 1"));
}

TEST_F(HintPanelTest, EveryStageHasItsPanelWithItsOwnTexts) {
  std::ifstream in(std::string(TALISMAN_ASSET_DIR) + "/Text/en.json");
  ASSERT_TRUE(in) << "assets/Text/en.json";
  nlohmann::json texts = nlohmann::json::parse(in);
  // Every piece unlocked, so each panel opens with both texts showing.
  std::map<std::string, int> unlocked;
  for (int n = 1; n <= 30; ++n) unlocked["hinton" + std::to_string(n)] = unlocked["answeron" + std::to_string(n)] = 1;
  bootIntoStage1(unlocked);
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE("stage " + std::to_string(n));
    openPanelOf(n);
    ASSERT_NE(panel(), nullptr);
    hints::HintManager* manager = hintManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->hinton, nullptr);
    ASSERT_NE(manager->answeron, nullptr);
    EXPECT_EQ(pm().Hintmane, manager);  // opened by the play controller
    EXPECT_EQ(shown(), "hint answer");
    for (const char* handler : {"HintAddOn", "AnswerAddOn", "HintPanelOFFcall"})
      EXPECT_NE(button(handler), nullptr) << handler;
    ASSERT_TRUE(manager->hinton->activeInHierarchy());
    ASSERT_TRUE(manager->answeron->activeInHierarchy());
    EXPECT_EQ(manager->hinton->findChild("text")->get<engine::Text>()->text,
              texts["hint." + std::to_string(n)].get<std::string>());
    EXPECT_EQ(manager->answeron->findChild("text")->get<engine::Text>()->text,
              texts["answer." + std::to_string(n)].get<std::string>());
    EXPECT_EQ(panel()->findChild("HintManager")->findChild("title")->get<engine::Text>()->text,
              "Stage " + std::to_string(n) + " help");
    closePanel();
    EXPECT_EQ(panel(), nullptr);
  }
}

TEST_F(HintPanelTest, EraseAllWipesEveryKeyAndEveryPanelOpensLockedAfterwards) {
  std::map<std::string, int> seeded = {{"clear", 5}, {"FirstOpen", 1}, {"Mute", 1}, {"PICTURE3", 1}, {"ITEM7", 1}};
  for (int n = 1; n <= 30; ++n) seeded["hinton" + std::to_string(n)] = seeded["answeron" + std::to_string(n)] = 1;
  boot([&] {
    auto p = seeded;
    p["OPON"] = 1;
    return p;
  }());
  press("StartScreenDEL");
  press("MenuPanelON");
  size_t before = traceSize();
  press("severeset");
  EXPECT_TRUE(tracedSince(before, "prefs deleteall"));
  EXPECT_TRUE(prefs().values().empty());
  for (const char* key : {"clear", "OPON", "FirstOpen", "Mute", "hinton1", "answeron30"})
    EXPECT_EQ(prefs().getInt(key), 0) << key;
  // Nothing on screen is refreshed: stage 5 still shows as cleared until the next start.
  EXPECT_TRUE(select().ClearMarks[5]->activeSelf());

  // Its own close button: other menu buttons close it on the way to something else.
  click(sceneObject("Canvas/menupanel/closeButton").worldRect().center);
  EXPECT_FALSE(active("menupanel"));
  press("stage1ON");
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE("stage " + std::to_string(n));
    openPanelOf(n);
    EXPECT_EQ(shown(), "- -");
    closePanel();
  }
}

TEST_F(HintPanelTest, ThePanelsEraseAllKeepsWhatItShowsUntilReopened) {
  bootIntoStage1({{"hinton1", 1}, {"answeron1", 1}, {"clear", 4}});
  openPanel();
  ASSERT_EQ(shown(), "hint answer");
  ASSERT_NE(hintManager(), nullptr);
  hintManager()->severesetcall();
  EXPECT_TRUE(traced("prefs deleteall"));
  EXPECT_TRUE(prefs().values().empty());
  step();
  EXPECT_EQ(shown(), "hint answer");
  closePanel();
  openPanel();
  EXPECT_EQ(shown(), "- -");
}

}  // namespace
}  // namespace gametest
