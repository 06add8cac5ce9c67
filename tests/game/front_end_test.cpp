// The front end on the real main scene: the first-run opening and the way into the tutorial, the
// menus and panels, web links, the ads debug switch, and the pictures that follow the language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/sprite_display.h"
#include "game/front_config.h"
#include "game/language_script.h"
#include "services/ad_manager.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;

// Drives the main scene through GameTest's helpers: boot() builds a game from seeded preferences,
// press() and wait() move it on, and the checks read object activity, stored preferences, hit
// tests and the trace. A boot() replaces the engine, so objects and trace start afresh while
// assetDir_ and dataDir_ carry over; both must be set before the boot that is to use them. Within
// one run the trace only grows, so tests of repeated events take a traceSize() mark and search
// from there. The helpers here add temporary folders, altered configuration and banner checks. The
// language script test at the end builds a bare engine without this fixture.
class FrontEndTest : public GameTest {
 protected:
  // Runs while the base class still holds the last engine, so the folder goes before that game
  // does. remove_all deletes symbolic links without following them, so the real assets behind a
  // linked copy stay.
  void TearDown() override {
    if (!scratch_.empty()) fs::remove_all(scratch_);
  }

  // A fresh folder of this test's own, removed afterwards.
  std::string scratch() {
    // Made on first use and kept for the rest of the test, so several boots can share one folder.
    // An empty scratch_ also tells TearDown that there is nothing to remove.
    if (scratch_.empty()) {
      auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      // Test name plus process id keeps test processes running side by side apart.
      scratch_ = fs::temp_directory_path() /
                 (std::string("talisman-front-") + info->name() + "-" + std::to_string(::getpid()));
      // A process id can come round again, so leftovers under the same name are cleared first.
      fs::remove_all(scratch_);
      fs::create_directories(scratch_);
    }
    return scratch_.string();
  }

  // A copy of the real assets (links) in folder NAME, with Config/frontend.json replaced by FRONTEND.
  std::string assetsWithFrontConfig(const std::string& name, const std::string& frontend) {
    // NAME must be new within the test: creating a link that already exists throws.
    fs::path root = fs::path(scratch()) / name;
    fs::path real = TALISMAN_ASSET_DIR;
    // Config has to be a real folder. Were it a link like its siblings, the write below would land
    // in the source assets.
    fs::create_directories(root / "Config");
    for (auto& entry : fs::directory_iterator(real))
      if (entry.path().filename() != "Config") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    // The other config files are linked one by one. frontend.json is left out because opening a
    // link for writing would overwrite the real file.
    for (auto& entry : fs::directory_iterator(real / "Config"))
      if (entry.path().filename() != "frontend.json")
        fs::create_symlink(entry.path(), root / "Config" / entry.path().filename());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // game reads it.
    std::ofstream(root / "Config" / "frontend.json") << frontend;
    return root.string();
  }

  // The object must exist and carry an Image, since the pointer is dereferenced unchecked.
  engine::Image& image(const std::string& path) { return *sceneObject(path).get<engine::Image>(); }
  std::string spriteOf(const std::string& path) {
    const engine::Sprite* s = image(path).sprite;
    return s ? s->path : "(none)";
  }
  bool bannerShown() {
    // Searches the roots itself because sceneObject() records a failure for a missing root,
    // whereas here a missing overlay just means that no banner is shown.
    for (auto& r : engine().roots())
      if (r->name() == "AdOverlay") return r->findChild("AdBanner")->activeSelf();
    return false;
  }
  // Runs frames until the opening is gone; the number of frames it took (capped at LIMIT).
  int framesUntilOpeningEnds(int limit) {
    // A result equal to LIMIT can mean that the opening is still playing. Callers therefore pass a
    // limit above the bound they check: with 9 * 60 = 540, an endless opening returns 540 and
    // fails a check for at most 480.
    int frames = 0;
    while (sceneObject("Canvas/opening").activeSelf() && frames < limit) step(), ++frames;
    return frames;
  }

 private:
  fs::path scratch_;
};

TEST_F(FrontEndTest, TheFirstRunFlagsDecideTheOpeningTheEventsAndWhereTheTapLeads) {
  struct Case {
    int opon, firstOpen;
    bool opening;     // the opening plays and "CommonEvent:FirstOpen" is sent
    bool viewFinish;  // the tap sends "CommonEvent:OpeningViewFinish"
  } cases[] = {
      {0, 0, true, true},    // the very first run
      {0, 1, true, false},   // the event was sent once already: never again
      {1, 0, false, false},  // not made by play, but the tap must only uncover the stage select
      {1, 1, false, false},  // every later run
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("OPON " + std::to_string(c.opon) + " FirstOpen " + std::to_string(c.firstOpen));
    // Each case gets a new engine and an empty trace, so traced() cannot match an event of the
    // case before.
    boot({{"OPON", c.opon}, {"FirstOpen", c.firstOpen}});
    EXPECT_EQ(sceneObject("Canvas/opening").activeSelf(), c.opening);
    // This event goes with the opening and so depends on OPON alone: with OPON 0 and FirstOpen 1
    // it is still sent, though OpeningViewFinish is not.
    EXPECT_EQ(traced("analytics design CommonEvent:FirstOpen"), c.opening);
    // 8 s is 480 frames, the longest the opening may take. Where no opening plays, the time simply
    // passes.
    wait(8);
    ASSERT_FALSE(active("opening"));
    press("StartScreenDEL");
    EXPECT_FALSE(active("StartscreenOBJ"));
    // FirstOpen has no say in where the tap leads.
    bool tutorial = c.opon == 0;
    EXPECT_EQ(active("stageselectscleen"), !tutorial);
    EXPECT_EQ(active("Tutorialstage(Clone)"), tutorial);
    EXPECT_EQ(traced("analytics design CommonEvent:OpeningViewFinish"), c.viewFinish);
    EXPECT_EQ(engine().prefs().getInt("OPON"), 1);
    // Parsed as (firstOpen == 1 || viewFinish) ? 1 : 0. The four cases give 1, 1, 0, 1: the third
    // stays 0 because a tap that sends no event must not mark it as sent.
    EXPECT_EQ(engine().prefs().getInt("FirstOpen"), c.firstOpen == 1 || c.viewFinish ? 1 : 0);
    if (tutorial) {
      EXPECT_EQ(pm().stageno, 0);
      EXPECT_TRUE(active("StageUISet"));
      EXPECT_FALSE(active("Hintbutton"));
      EXPECT_FALSE(active("LeftButton"));
      EXPECT_FALSE(active("RightButton"));
    }
    EXPECT_FALSE(traced("analytics progression"));
  }
}

TEST_F(FrontEndTest, TheOpeningPlaysAFewSecondsAtMostEightThenTheBannerComes) {
  boot({}, "en", "ready");
  // The banner exists from 1.5 s on, but only the opening's end asks for it.
  int frames = 0;
  // The limit of 540 frames lies above the 480 allowed below, so an overlong opening fails that
  // check instead of looping forever. The frame run inside boot() is not counted.
  while (sceneObject("Canvas/opening").activeSelf() && frames < 9 * 60) {
    ASSERT_FALSE(traced("ad banner show")) << "at frame " << frames;
    step();
    ++frames;
  }
  EXPECT_GE(frames, 3 * 60) << "an opening of a few seconds";
  EXPECT_LE(frames, 8 * 60);
  EXPECT_TRUE(traced("ad banner show"));
  EXPECT_TRUE(bannerShown());
}

TEST_F(FrontEndTest, TapsDoNotReachTheStartScreenWhileTheOpeningPlaysButSkipEndsItAtOnce) {
  boot({}, "en", "ready");
  // Looked up while the start screen is active under the opening, since button() finds active
  // buttons only.
  engine::Vec2 startButton = button("StartScreenDEL")->object().worldRect().center;
  // Checked before clicking, to show that the blocker is what stops the tap and not a missed
  // position.
  EXPECT_EQ(hitAt(startButton), "InputBlocker on Canvas/opening");
  click(startButton);
  EXPECT_EQ(engine().prefs().getInt("OPON"), 0);
  EXPECT_TRUE(active("StartscreenOBJ"));
  // Skipped on the opening's second frame, before its controller's own first frame has run.
  press("openingend");
  EXPECT_FALSE(active("opening"));
  EXPECT_FALSE(traced("error"));
  // After so early a skip the ad has not loaded yet, so the banner needs this time before it can
  // show.
  wait(2);
  EXPECT_TRUE(bannerShown());
  press("StartScreenDEL");
  EXPECT_TRUE(active("Tutorialstage(Clone)"));
}

TEST_F(FrontEndTest, ClosingBeforeTheFirstTapBringsTheOpeningBackAtTheNextLaunch) {
  // Must precede boot(), which copies it into the engine's configuration. Without a folder the
  // preferences would be lost with the first engine.
  dataDir_ = scratch() + "/data";
  boot({});
  wait(8);  // the whole opening, but no tap
  EXPECT_EQ(engine().prefs().getInt("OPON"), 0);

  // The empty map matters: boot's default would seed OPON 1 and hide what the first run stored.
  boot({});  // the same data folder: what the first run stored
  EXPECT_TRUE(traced("analytics design CommonEvent:FirstOpen"));
  EXPECT_TRUE(sceneObject("Canvas/opening").activeSelf());
  press("openingend");
  press("StartScreenDEL");
  EXPECT_TRUE(traced("analytics design CommonEvent:OpeningViewFinish"));

  // The tap in the second run stored OPON 1, so the third launch skips the opening and goes to the
  // stage select.
  boot({});
  EXPECT_FALSE(traced("CommonEvent:FirstOpen"));
  EXPECT_FALSE(sceneObject("Canvas/opening").activeSelf());
  press("StartScreenDEL");
  EXPECT_TRUE(active("stageselectscleen"));
  EXPECT_FALSE(traced("CommonEvent:OpeningViewFinish"));
}

TEST_F(FrontEndTest, EachPanelOpensFromItsButtonAndClosesWithItsOwn) {
  struct Case {
    std::vector<std::string> open;
    std::string panel, close;
  } cases[] = {
      {{"MenuPanelON"}, "menupanel", "MenuPanelOFF"},
      {{"MenuPanelON", "caraPanelON"}, "CaractarPanel", "caraPanelOFF"},
      {{"MenuPanelON", "privacyPanelON"}, "privacyPANEL", "PrivacyMenuPanelOFF"},
  };
  for (const Case& c : cases) {
    // A fresh game per case keeps a panel left open by one failure from covering the next case's
    // buttons.
    SCOPED_TRACE(c.panel);
    boot();
    press("StartScreenDEL");
    for (auto& handler : c.open) press(handler);
    EXPECT_TRUE(active(c.panel));
    // Nothing under an open panel takes a tap.
    EXPECT_EQ(hitAt(sceneObject("Canvas/stageselectscleen/page0/stage1").worldRect().center).find("stage1"),
              std::string::npos);
    press(c.close);
    EXPECT_FALSE(active(c.panel));
  }
}

TEST_F(FrontEndTest, TheInStageMenuIsTheTutorialsOwnOnStageZero) {
  struct Case {
    bool tutorial;
    std::string panel, other;
  } cases[] = {{true, "tutomanupanel", "stagemenupanel"}, {false, "stagemenupanel", "tutomanupanel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    if (c.tutorial) {
      // With no OPON stored the first tap leads into the tutorial, but the opening must be skipped
      // first because it blocks the start button.
      boot({});
      press("openingend");
      press("StartScreenDEL");
    } else {
      bootIntoStage(1);
    }
    // Both stages use the same two handlers, so the panel that opens depends on the stage being
    // played.
    press("StageMenuPanelON");
    EXPECT_TRUE(active(c.panel));
    EXPECT_FALSE(active(c.other));
    press("StageMenuPanelOFF");
    EXPECT_FALSE(active(c.panel));
  }
}

TEST_F(FrontEndTest, HowToPlayOnTheStageSelectStartsTheTutorialWithoutAnEvent) {
  // OPON 1 makes the title tap lead to the stage select, so the tutorial below can only come from
  // the button.
  boot({{"OPON", 1}, {"clear", 4}});
  press("StartScreenDEL");
  press("tutoON");
  EXPECT_TRUE(active("Tutorialstage(Clone)"));
  EXPECT_FALSE(active("stageselectscleen"));
  EXPECT_FALSE(active("Hintbutton"));
  EXPECT_TRUE(active("Menubutton"));
  EXPECT_EQ(pm().stageno, 0);
  EXPECT_EQ(pm().Sheetnum, 1);
  EXPECT_FALSE(traced("analytics progression"));
}

TEST_F(FrontEndTest, TheTitleScreenComesBackFromTheMenuAndLeadsToTheStageSelect) {
  boot();
  press("StartScreenDEL");
  press("MenuPanelON");
  press("StartScreenON");
  EXPECT_TRUE(active("StartscreenOBJ"));
  EXPECT_FALSE(active("menupanel"));
  press("StartScreenDEL");
  EXPECT_TRUE(active("stageselectscleen"));
  EXPECT_FALSE(active("Tutorialstage(Clone)"));
}

TEST_F(FrontEndTest, ThePrivacyButtonOpensTheConfiguredAddress) {
  boot();
  // Read from the same configuration the game uses, so the test holds for whichever address is set
  // there.
  std::string address = game::readFrontConfig(engine().assets()).privacyPolicyUrl;
  EXPECT_TRUE(engine::Device::isWebAddress(address)) << address;
  press("StartScreenDEL");
  press("MenuPanelON");
  press("privacyPanelON");
  press("PrivacyMenuPanelON");
  EXPECT_TRUE(traced("url open " + address));
}

TEST_F(FrontEndTest, APrivacySettingThatIsNoWebAddressOpensNothing) {
  // The raw strings need the delimiter j because the first config contains a parenthesis followed
  // by a quote, which would end a plain raw string early. The first four addresses are refused
  // when opened; a value of the wrong type and an absent one both count as a missing setting.
  struct Case {
    std::string config, traceLine;
  } cases[] = {
      {R"j({"privacyPolicyUrl": "javascript:alert(1)"})j", "url refused javascript:alert(1)"},
      {R"j({"privacyPolicyUrl": "file:///etc/passwd"})j", "url refused file:///etc/passwd"},
      {R"j({"privacyPolicyUrl": "ftp://talisman.example/privacy"})j", "url refused ftp://talisman.example/privacy"},
      {R"j({"privacyPolicyUrl": "talisman.example/privacy"})j", "url refused talisman.example/privacy"},
      {R"j({"privacyPolicyUrl": 7})j", "error Config/frontend: missing setting privacyPolicyUrl"},
      {R"j({})j", "error Config/frontend: missing setting privacyPolicyUrl"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    // A numbered folder per case, as the links of the previous copy are still there until
    // TearDown.
    assetDir_ = assetsWithFrontConfig("assets" + std::to_string(n++), c.config);
    boot();
    press("StartScreenDEL");
    press("MenuPanelON");
    press("privacyPanelON");
    press("PrivacyMenuPanelON");
    EXPECT_TRUE(traced(c.traceLine));
    EXPECT_FALSE(traced("url open"));
    EXPECT_TRUE(active("privacyPANEL")) << "the game goes on";
  }
}

TEST_F(FrontEndTest, EveryWebLinkButtonCarriesAWebAddressAndOpensIt) {
  // Japanese, because the news link used below is inactive in other languages.
  boot({{"OPON", 1}}, "ja");
  std::vector<std::pair<std::string, std::string>> links;  // object path, address
  // Inactive objects are visited too, so links in closed panels are covered. Returning true keeps
  // the walk going.
  engine().forEachObject([&](engine::GameObject& o) -> bool {
    if (auto* b = o.get<engine::Button>())
      for (auto& call : b->onClick)
        if (call.method == "urlOPEN") {
          // get_if yields null when the argument is not a string, which is reported with the
          // object's path.
          auto* address = std::get_if<std::string>(&call.arg);
          EXPECT_NE(address, nullptr) << o.path() << ": a link needs its address";
          if (address) links.emplace_back(o.path(), *address);
        }
    return true;
  });
  // Without this, a scene with no links at all would pass the loop below.
  ASSERT_FALSE(links.empty());
  for (auto& [path, address] : links) EXPECT_TRUE(engine::Device::isWebAddress(address)) << path << " " << address;

  // The Japanese players' news link on the stage select.
  press("StartScreenDEL");
  ASSERT_TRUE(active("lineIconButton"));
  engine::GameObject& line = sceneObject("Canvas/stageselectscleen/lineIconButton");
  // Clicked by position, since press() would take the first active button with the handler, which
  // may be another link.
  click(line.worldRect().center);
  EXPECT_TRUE(traced("url open " + std::get<std::string>(line.get<engine::Button>()->onClick[0].arg)));
}

TEST_F(FrontEndTest, DebugHidesTheBannerForGoodEvenWhenTheOpeningEndsOrTheTitleIsLeft) {
  boot({{"OPON", 1}}, "en", "ready");
  press("StartScreenDEL");
  wait(2);
  ASSERT_TRUE(bannerShown());
  press("MenuPanelON");
  press("Debug");
  EXPECT_TRUE(traced("ad banner hide"));
  EXPECT_FALSE(bannerShown());
  EXPECT_TRUE(services::AdManager::Instance->isDebug);
  // Taken after the hide, so the banner's first showing is not counted. From here a replay's end
  // and a return through the title each get the chance to bring it back.
  size_t mark = traceSize();
  press("opstart");  // the menu's replay button
  wait(8);
  EXPECT_FALSE(active("opening"));
  press("StartScreenON");
  press("StartScreenDEL");
  wait(2);
  EXPECT_FALSE(tracedSince(mark, "ad banner show"));
  EXPECT_FALSE(bannerShown());
}

TEST_F(FrontEndTest, TheOpeningReplaysFromTheMenuWithoutTheBanner) {
  boot({{"OPON", 1}}, "en", "ready");
  press("StartScreenDEL");
  wait(2);
  ASSERT_TRUE(bannerShown());
  press("MenuPanelON");
  // Taken before the press, so that the hide it causes falls inside the searched span.
  size_t mark = traceSize();
  press("opstart");
  EXPECT_TRUE(active("opening"));
  EXPECT_EQ(hitAt({0, 0}), "InputBlocker on Canvas/opening") << "drawn over the menu";
  EXPECT_TRUE(tracedSince(mark, "ad banner hide"));
  EXPECT_FALSE(bannerShown());
  EXPECT_FALSE(tracedSince(mark, "CommonEvent:FirstOpen"));
  int frames = framesUntilOpeningEnds(9 * 60);
  EXPECT_LE(frames, 8 * 60);
  EXPECT_TRUE(tracedSince(mark, "ad banner show"));
  EXPECT_TRUE(bannerShown());
  EXPECT_TRUE(active("menupanel")) << "back where the replay was asked for";
}

TEST_F(FrontEndTest, TheTitleLogoAndStartLabelFollowTheDeviceLanguage) {
  // A region does not change the choice (ja-JP gives ja), but the Chinese script does: zh, zh-CN
  // and zh-Hans take zh, while zh-Hant and zh-TW fall to en, as do languages without pictures of
  // their own.
  struct Case {
    std::string lang, suffix;
  } cases[] = {
      {"ja", "ja"},      {"ja-JP", "ja"},   {"en", "en"},      {"en-GB", "en"}, {"zh-Hans", "zh"},
      {"zh-CN", "zh"},   {"zh", "zh"},      {"zh-Hant", "en"}, {"zh-TW", "en"}, {"fr", "en"},
      {"de-DE", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    boot({{"OPON", 1}}, c.lang);
    EXPECT_EQ(spriteOf("Canvas/StartscreenOBJ/logo"), "Sprites/Front/title_logo_" + c.suffix);
    EXPECT_EQ(spriteOf("Canvas/StartscreenOBJ/startButton/label"), "Sprites/Front/start_label_" + c.suffix);
    EXPECT_EQ(sceneObject("Canvas/stageselectscleen/lineIconButton").activeSelf(), c.suffix == "ja");
  }
}

// A bare engine: LanguageScript on objects with an image, a sprite display or both.
TEST(LanguageScriptTest, SetsTheImageAndTheSpriteDisplayOnceWhenFirstActive) {
  engine::EngineConfig config;
  config.assetDir = TALISMAN_ASSET_DIR;
  engine::Engine eng(config);
  app::registerGameClasses(eng.registry());
  eng.device().setLanguage("zh-Hans");
  // Kept as pointers because the checks below compare which sprite object is set, not its path.
  const engine::Sprite* jp = &eng.assets().sprite("Sprites/Front/title_logo_ja");
  const engine::Sprite* en = &eng.assets().sprite("Sprites/Front/title_logo_en");
  const engine::Sprite* cn = &eng.assets().sprite("Sprites/Front/title_logo_zh");

  engine::GameObject& both = eng.createObject("both");
  auto& img = eng.addComponent<engine::Image>(both);
  auto& display = eng.addComponent<engine::SpriteDisplay>(both);
  engine::GameObject& sceneOnly = eng.createObject("sceneOnly");
  auto& onlyDisplay = eng.addComponent<engine::SpriteDisplay>(sceneOnly);
  // Switched off before the script is added, so the first step cannot choose its picture.
  sceneOnly.setActive(false);
  for (engine::GameObject* o : {&both, &sceneOnly}) {
    auto& script = eng.addComponent<game::LanguageScript>(*o);
    // The pictures must be assigned before the step below, in which the script makes its choice.
    script.m_image_jp = jp;
    script.m_image_en = en;
    script.m_image_cn = cn;
  }
  eng.step();
  EXPECT_EQ(img.sprite, cn);
  EXPECT_EQ(display.sprite, cn);
  EXPECT_EQ(onlyDisplay.sprite, nullptr) << "not active yet";

  // Changed between the two activations: sceneOnly must now take the Japanese picture, which shows
  // that the choice is made on first activation and not when the script was added.
  eng.device().setLanguage("ja");
  sceneOnly.setActive(true);
  eng.step();
  EXPECT_EQ(onlyDisplay.sprite, jp);
  // Chosen once: a later change of language and a new activation leave the picture as it is.
  both.setActive(false);
  // The device is Japanese by now, so a second choice would replace cn with jp and fail the check.
  both.setActive(true);
  eng.step();
  EXPECT_EQ(img.sprite, cn);
}

}  // namespace
}  // namespace gametest
