/*
 * Drives the ad manager inside a test game and checks what it shows, when, and what it leaves in
 * the trace. A test builds an AdScene, advances game time, calls the manager directly and reads
 * the result from trace lines, the SDK, the audio state or the overlay objects. The SDK first
 * initialises and then loads, so most tests run to kLoaded before asking for a full-screen ad. The
 * interstitial timer, the stored reward callback and the retry counter carry state from one call
 * to the next.
 */
#include "services/ad_manager.h"

#include <cmath>

#include "engine/ui.h"
#include "services/ad_mediation_sdk.h"
#include "services/analytics_manager.h"
#include "tests/services/test_game.h"

namespace {

using services::AdFormat;
using services::AdLoadBehaviour;
using services::AdManager;
using services::AdMediationSdk;
using testing_support::TestGame;

// Loading starts once the SDK has initialised, so the two delays add up. In scenes built with
// "fail" this is the moment the first loads fail.
constexpr double kLoaded = AdMediationSdk::kInitDelay + AdMediationSdk::kLoadTime;  // both ads ready

// The two managers of the main scene, the ad manager with its version label.
struct AdScene {
  // Activating the ad manager's object is what fills the label, so versionText has to be assigned
  // while the object is still inactive.
  explicit AdScene(const std::string& ads = "ready", const std::string& fixtures = "")
      : game(options(ads, fixtures)) {
    game.add<services::AnalyticsManager>("AnalyticsManager");
    engine::GameObject& label = game.engine().createObject("versionText");
    version = &game.engine().addComponent<engine::Text>(label);
    engine::GameObject& obj = game.engine().createObject("AdManager");
    obj.setActive(false);  // fields first, as the loader does
    ads_ = &game.engine().addComponent<AdManager>(obj);
    ads_->versionText = version;
    obj.setActive(true);
  }
  static TestGame::Options options(const std::string& ads, const std::string& fixtures) {
    TestGame::Options o;
    o.ads = ads;
    o.fixtures = fixtures;
    return o;
  }
  AdManager& ads() { return *ads_; }
  AdMediationSdk& sdk() { return *ads_->sdk(); }
  // Gives null while the overlay or the named child does not exist, so callers must check.
  engine::GameObject* overlay(const char* name) {
    engine::GameObject* root = nullptr;
    for (auto& r : game.engine().roots())
      if (r->name() == "AdOverlay") root = r.get();
    return root ? root->findChild(name) : nullptr;
  }
  bool banner() {
    engine::GameObject* b = overlay("AdBanner");
    return b && b->activeInHierarchy();
  }
  // Start times in the order the SDK recorded them, so index 1 is the first retry.
  std::vector<double> loadTimes(AdFormat format) {
    std::vector<double> times;
    for (auto& l : sdk().loadStarts())
      if (l.format == format) times.push_back(l.time);
    return times;
  }

  TestGame game;
  engine::Text* version = nullptr;

 private:
  AdManager* ads_ = nullptr;
};

TEST(AdManager, CreationFillsTheVersionLabelAndBecomesTheInstance) {
  AdScene s;
  EXPECT_EQ(s.version->text, "Ver " + engine::Device::version());
  EXPECT_EQ(AdManager::Instance, &s.ads());
  EXPECT_EQ(s.ads().bannerAdUnitID.size(), 16u);
  EXPECT_NE(s.ads().bannerAdUnitID, s.ads().interstitialAdUnitID);
  EXPECT_NE(s.ads().interstitialAdUnitID, s.ads().rewardAdUnitID);
}

// The duplicate still fills its own label on activation but leaves Instance alone. Its removal
// takes effect during the next frame, hence the single frame before the lookups.
TEST(AdManager, ASecondManagerLabelsItsVersionThenRemovesItself) {
  AdScene s;
  engine::GameObject& label = s.game.engine().createObject("versionText2");
  auto& secondLabel = s.game.engine().addComponent<engine::Text>(label);
  engine::GameObject& obj = s.game.engine().createObject("AdManager2");
  obj.setActive(false);
  auto& second = s.game.engine().addComponent<AdManager>(obj);
  second.versionText = &secondLabel;
  obj.setActive(true);
  EXPECT_EQ(secondLabel.text, "Ver " + engine::Device::version());
  EXPECT_EQ(AdManager::Instance, &s.ads());
  s.game.frames(1);
  EXPECT_EQ(s.game.engine().find("AdManager2"), nullptr);
  EXPECT_NE(s.game.engine().find("AdManager"), nullptr);
}

TEST(AdManager, SurvivesASceneReloadAndTheReloadedCopyGoes) {
  TestGame::Options o;
  o.fixtures = "services/fixtures";
  TestGame g(o);
  g.engine().loadScene("Fixtures/ad_scene");
  g.frames(1);
  AdManager* first = AdManager::Instance;
  // Without this check two null pointers would compare equal after the reload.
  ASSERT_NE(first, nullptr);
  g.engine().reloadScene("Fixtures/ad_scene");
  g.frames(2);  // the scene comes back at the end of one frame; its copy goes at the end of the next
  EXPECT_EQ(AdManager::Instance, first);
  int managers = 0;
  g.engine().forEachObject([&](engine::GameObject& obj) {
    if (obj.get<AdManager>()) ++managers;
    return true;
  });
  EXPECT_EQ(managers, 1);
  // The reloaded scene's label was filled in by the copy before it went.
  EXPECT_EQ(g.engine().find("versionText")->get<engine::Text>()->text, "Ver " + engine::Device::version());
}

// After the first frame the timer stands at the full interval plus 1/60 s, about 10.017 against
// 10. That small excess lets the first interstitial through without a ten-second wait.
TEST(AdManager, IntervalIsInPlaceDuringTheFirstFrame) {
  AdScene s;
  EXPECT_EQ(s.ads().intervalTime, 0);
  s.game.frames(1);
  EXPECT_EQ(s.ads().intervalTime, 10);
  EXPECT_FLOAT_EQ(s.ads().intervalTimer, 10.0f + 1.0f / 60);
  EXPECT_GT(s.ads().intervalTimer, static_cast<float>(s.ads().intervalTime));
}

// The gate compares the timer with the interval strictly.
TEST(AdManager, InterstitialGateAtTheInterval) {
  struct Case {
    const char* what;
    float timer;
    bool shown;
  };
  const Case cases[] = {
      {"one frame after start-up", 10.0f + 1.0f / 60, true},
      {"exactly the interval", 10.0f, false},
      {"just under the interval", 9.99f, false},
      {"long after", 500.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdScene s;
    s.game.runUntil(kLoaded);
    ASSERT_TRUE(s.sdk().isInterstitialReady(s.ads().interstitialAdUnitID));
    // Set after the loading wait and just before the call, so no frame adds to it: 10.0 meets 10
    // exactly and is refused, while 10.017 passes.
    s.ads().intervalTimer = c.timer;
    s.ads().ShowInterstitial();
    EXPECT_EQ(s.game.count("ad interstitial show"), c.shown ? 1 : 0);
    EXPECT_EQ(s.game.count("analytics design AdImpression:Interstitial"), c.shown ? 1 : 0);
    EXPECT_EQ(s.game.engine().audio().musicPaused(), c.shown);
    EXPECT_FLOAT_EQ(s.ads().intervalTimer, c.shown ? 0.0f : c.timer);
  }
}

TEST(AdManager, AStageEndRightAfterStartUpShowsOneAndASecondWithinTheIntervalNone) {
  AdScene s;
  s.game.engine().audio().playMusic("BGM/bgm1");
  s.game.runUntil(kLoaded);
  s.ads().ShowInterstitial();
  // Impression event, music pause and show, in that order.
  int event = s.game.indexOf("analytics design AdImpression:Interstitial");
  int pause = s.game.indexOf("music pause");
  int show = s.game.indexOf("ad interstitial show");
  // A missing line would have a negative index, so once event is known to exist the two
  // comparisons also prove that the pause and the show are there.
  ASSERT_GE(event, 0);
  EXPECT_LT(event, pause);
  EXPECT_LT(pause, show);
  EXPECT_TRUE(s.sdk().fullScreenShowing());

  // The ad closes by itself after kFullScreenTime. Closing resumes the music and starts a new
  // load, which is why another kLoadTime passes below before the next ad is ready.
  s.game.wait(AdMediationSdk::kFullScreenTime + 0.1);
  EXPECT_FALSE(s.sdk().fullScreenShowing());
  EXPECT_FALSE(s.game.engine().audio().musicPaused());
  EXPECT_EQ(s.game.count("music resume"), 1);
  s.game.wait(AdMediationSdk::kLoadTime);
  ASSERT_TRUE(s.sdk().isInterstitialReady(s.ads().interstitialAdUnitID)) << "reloaded after closing";

  // The ad is ready again, so it is the timer that refuses this request and the next. Neither
  // refusal may restart the count: 3.6 + 5 + 1.5 gives 10.1 s, above 10, whereas a restart at 8.6
  // s would leave 1.5 and block the last request.
  s.ads().ShowInterstitial();  // about 3.6 s after the last one
  s.game.wait(5);
  s.ads().ShowInterstitial();  // about 8.6 s
  EXPECT_EQ(s.game.count("ad interstitial show"), 1);
  s.game.wait(1.5);
  s.ads().ShowInterstitial();  // about 10.1 s
  EXPECT_EQ(s.game.count("ad interstitial show"), 2);
}

TEST(AdManager, NothingIsShownBeforeTheSdkIsReady) {
  AdScene s;
  s.game.frames(1);
  s.ads().ShowInterstitial();
  bool ran = false;
  s.ads().ShowReward([&] { ran = true; });
  // Long enough for initialisation and loading to finish: a refused request must not be kept and
  // carried out once ads are ready.
  s.game.wait(5);
  EXPECT_FALSE(ran);
  EXPECT_EQ(s.game.countPrefix("analytics design AdImpression"), 0);
  EXPECT_EQ(s.game.countPrefix("ad interstitial"), 0);
  EXPECT_EQ(s.game.countPrefix("ad reward"), 0);
}

TEST(AdManager, ARewardedAdRunsTheCallbackWhenTheRewardIsReported) {
  AdScene s;
  s.game.runUntil(kLoaded);
  float timer = s.ads().intervalTimer;
  int rewards = 0;
  s.ads().ShowReward([&] { ++rewards; });
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(s.game.count("analytics design AdImpression:Reward"), 1);
  EXPECT_EQ(s.game.count("ad reward show"), 1);
  EXPECT_TRUE(s.game.engine().audio().musicPaused());
  // This wait and the next bracket the end of the ad, stopping 0.1 s before and 0.1 s after it.
  s.game.wait(AdMediationSdk::kFullScreenTime - 0.1);
  EXPECT_EQ(rewards, 0) << "only when watched to the end";
  s.game.wait(0.2);
  EXPECT_EQ(rewards, 1);
  auto granted = s.game.linesEqual("ad reward granted");
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_LT(s.game.indexOf("ad reward granted"), s.game.indexOf("music resume"));
  EXPECT_FALSE(s.game.engine().audio().musicPaused());
  EXPECT_GT(s.ads().intervalTimer, timer) << "rewarded ads leave the interstitial timer alone";
  s.game.wait(AdMediationSdk::kLoadTime);
  EXPECT_TRUE(s.sdk().isRewardedAdReady(s.ads().rewardAdUnitID)) << "reloaded after closing";
}

TEST(AdManager, ALaterRequestReplacesTheStoredCallback) {
  AdScene s;
  s.game.runUntil(kLoaded);
  int first = 0, second = 0;
  s.ads().ShowReward([&] { ++first; });
  // Covers the first ad's full run and the reload after it; otherwise the second request would
  // find no ad and drop its callback.
  s.game.wait(AdMediationSdk::kFullScreenTime + AdMediationSdk::kLoadTime + 0.1);
  ASSERT_EQ(first, 1);
  ASSERT_TRUE(s.ads().rewardedAdRecievedEvent) << "the callback stays stored after its reward";
  s.ads().ShowReward([&] { ++second; });
  s.game.wait(AdMediationSdk::kFullScreenTime + 0.1);
  EXPECT_EQ(first, 1) << "the earlier callback must never run again";
  EXPECT_EQ(second, 1);
}

TEST(AdManager, ARequestWithNoAdReadyDropsItsCallback) {
  AdScene s("none");
  s.game.wait(3);
  bool ran = false;
  s.ads().ShowReward([&] { ran = true; });
  s.game.wait(5);
  EXPECT_FALSE(ran);
  // An emptied callback cannot be run by a later ad's reward. The music must play on too, since no
  // closing ad would come to resume it.
  EXPECT_FALSE(s.ads().rewardedAdRecievedEvent);
  EXPECT_EQ(s.game.count("analytics design AdImpression:Reward"), 0);
  EXPECT_EQ(s.game.count("music pause"), 0);
}

TEST(AdManager, DebugModeGrantsAtOnceAndIgnoresTheBanner) {
  struct Case {
    const char* what;
    bool bannerShownBefore;
  };
  for (const Case& c : {Case{"banner shown", true}, Case{"banner hidden", false}}) {
    SCOPED_TRACE(c.what);
    AdScene s;
    s.game.runUntil(kLoaded);
    if (c.bannerShownBefore) s.ads().ShowBanner();
    ASSERT_EQ(s.banner(), c.bannerShownBefore);
    // Drops the lines from loading and from the banner shown above, so the zero counts below cover
    // debug mode alone.
    s.game.clearLines();

    s.ads().DebugEnable();
    bool ran = false;
    s.ads().ShowReward([&] { ran = true; });
    EXPECT_TRUE(ran) << "granted before ShowReward returns";
    // An ad is loaded and the timer is past the interval at this point, so it is debug mode that
    // keeps the interstitial away.
    s.ads().ShowInterstitial();
    s.ads().ShowBanner();
    s.ads().HideBanner();
    s.ads().ShowBanner();
    s.game.wait(5);
    EXPECT_EQ(s.banner(), c.bannerShownBefore) << "the banner stays as it was left";
    EXPECT_EQ(s.game.countPrefix("analytics design AdImpression"), 0);
    EXPECT_EQ(s.game.countPrefix("ad "), 0);
    EXPECT_EQ(s.game.count("music pause"), 0);
  }
}

TEST(AdManager, BannerRequestsWaitForTheBannerAndEachSendsItsEvent) {
  AdScene s;
  // Asked before the manager's first frame and again after it: both requests wait separately, so
  // two events and two shows follow once the banner exists.
  s.ads().ShowBanner();
  s.game.frames(1);
  s.ads().ShowBanner();
  s.ads().HideBanner();  // does not cancel the waiting routines
  s.game.runUntil(AdMediationSdk::kInitDelay - 0.05);
  EXPECT_FALSE(s.ads().bannerCreated);
  EXPECT_FALSE(s.banner());
  EXPECT_EQ(s.game.count("analytics design AdImpression:Banner"), 0);
  s.game.runUntil(AdMediationSdk::kInitDelay + 0.05);
  EXPECT_TRUE(s.ads().bannerCreated);
  EXPECT_TRUE(s.banner());
  EXPECT_EQ(s.game.count("analytics design AdImpression:Banner"), 2);
  EXPECT_EQ(s.game.count("ad banner show"), 2);
  s.ads().HideBanner();
  EXPECT_FALSE(s.banner());
  EXPECT_EQ(s.game.count("ad banner hide"), 1);
}

TEST(AdManager, WithoutInitialisationBannerRequestsKeepWaiting) {
  AdScene s;
  s.game.frames(1);
  s.ads().ShowBanner();
  // Freeze the SDK's start: a manager whose SDK never reports keeps the routine alive.
  s.sdk().setSdkInitializedHandler({});
  s.game.wait(5);
  EXPECT_FALSE(s.ads().bannerCreated);
  EXPECT_EQ(s.game.count("ad banner show"), 0);
}

TEST(AdManager, TheBannerIsAStripAtTheBottomCentre) {
  AdScene s;
  s.game.runUntil(kLoaded);
  s.ads().ShowBanner();
  s.game.frames(1);
  engine::GameObject* banner = s.overlay("AdBanner");
  ASSERT_NE(banner, nullptr);
  engine::Rect r = banner->worldRect();
  EXPECT_FLOAT_EQ(r.center.x, 0);
  // The centre minus half the height is the strip's lower edge, measured from an origin in the
  // middle of the view.
  EXPECT_NEAR(r.center.y - r.size.y / 2, -engine::Camera::kWorldHeight / 2, 1e-4);
  EXPECT_NEAR(r.size.y, 1.2, 1e-4);
  EXPECT_EQ(banner->get<engine::Image>()->color, (engine::Color{0, 0, 0, 255}));
}

TEST(AdManager, AFullScreenAdBlocksInputUntilItCloses) {
  AdScene s;
  s.game.runUntil(kLoaded);
  // UI created after the SDK's own screen objects: the ad must still come out on top.
  engine::GameObject& later = s.game.engine().createObject("LaterCanvas");
  s.game.engine().addComponent<engine::Canvas>(later);
  later.setSize({10, 17.78f});
  s.game.engine().addComponent<engine::InputBlocker>(later);
  engine::Vec2 centre{360, 640};
  auto hit = [&] { return s.game.engine().input().hitTest(centre); };
  // Shows that the later canvas takes the hit while no ad is up, so the change below is due to the
  // ad.
  ASSERT_EQ(&hit()->object(), &later);
  s.ads().ShowInterstitial();
  s.game.frames(1);
  ASSERT_NE(hit(), nullptr);
  EXPECT_EQ(hit()->object().name(), "AdFullScreen") << "drawn and hit on top of UI created before it";
  s.game.wait(AdMediationSdk::kFullScreenTime);
  EXPECT_EQ(&hit()->object(), &later);
}

// Load failures share one counter: each waits twice as long as the one before, and a success of
// either format starts the sequence again.
TEST(AdManager, FailedLoadsWaitTwoFourEightSeconds) {
  AdScene s("fail");
  s.game.frames(1);
  s.sdk().setLoadBehaviour(AdFormat::Rewarded, AdLoadBehaviour::None);  // keep the counter to one format
  s.game.runUntil(16.75);  // the fourth try started at 16.5 and has not failed yet
  auto starts = s.loadTimes(AdFormat::Interstitial);
  ASSERT_GE(starts.size(), 4u);
  const double expectedWaits[] = {2, 4, 8};
  // Waits run from the failure, not from the start of the try. Starts at 1.0, 3.5, 8.0 and 16.5
  // with a load time of 0.5 give failures at 1.5, 4.0 and 8.5, hence waits of 2, 4 and 8.
  for (size_t i = 0; i < 3; ++i) {
    double failedAt = starts[i] + AdMediationSdk::kLoadTime;
    EXPECT_NEAR(starts[i + 1] - failedAt, expectedWaits[i], 1e-6) << "after failure " << i + 1;
  }
  EXPECT_EQ(s.ads().retryAttempt, 3);
}

TEST(AdManager, ASuccessOfTheOtherFormatRestartsTheDelaysAtTwo) {
  AdScene s("fail");
  s.game.frames(1);
  s.sdk().setLoadBehaviour(AdFormat::Rewarded, AdLoadBehaviour::None);
  s.game.runUntil(5);  // interstitial failed at 1.5 and 4.0: the next try comes at 8.0
  ASSERT_EQ(s.ads().retryAttempt, 2);
  s.sdk().setLoadBehaviour(AdFormat::Rewarded, AdLoadBehaviour::Ready);
  // The rewarded load begun under None does not end by itself, so a new one is started by hand to
  // get a success.
  s.ads().LoadRewardedAd();
  s.game.wait(AdMediationSdk::kLoadTime + 0.05);
  EXPECT_EQ(s.ads().retryAttempt, 0);
  s.game.runUntil(12);
  auto starts = s.loadTimes(AdFormat::Interstitial);
  ASSERT_GE(starts.size(), 4u);
  EXPECT_NEAR(starts[2], 8.0, 1e-6) << "the wait already running is kept";
  // The third try fails at 8.5 as the first failure since the reset, so the fourth comes at 10.5.
  // Without the reset the wait would be 8 s and no fourth try would start before 12.
  EXPECT_NEAR(starts[3] - (starts[2] + AdMediationSdk::kLoadTime), 2.0, 1e-6);
}

TEST(AdManager, BothFormatsFailingRaiseTheSharedCounterTwice) {
  AdScene s("fail");
  s.game.runUntil(kLoaded + 0.05);
  // Both loads fail at the same moment and each adds one, so the failure counted second gets the
  // longer delay: retries start at 1.5 + 2 and 1.5 + 4.
  EXPECT_EQ(s.ads().retryAttempt, 2);
  s.game.runUntil(10);
  // Interstitial failed first (wait 2), rewarded second (wait 4).
  EXPECT_NEAR(s.loadTimes(AdFormat::Interstitial).at(1), kLoaded + 2, 1e-6);
  EXPECT_NEAR(s.loadTimes(AdFormat::Rewarded).at(1), kLoaded + 4, 1e-6);
}

// The banner needs initialisation alone, so it is still created. A load that reports neither
// success nor failure triggers no retry, which leaves one start per format and the counter at
// zero.
TEST(AdManager, NoneNeverFinishesALoad) {
  AdScene s("none");
  s.game.runUntil(30);
  EXPECT_TRUE(s.ads().bannerCreated);
  EXPECT_EQ(s.loadTimes(AdFormat::Interstitial).size(), 1u);
  EXPECT_EQ(s.loadTimes(AdFormat::Rewarded).size(), 1u);
  EXPECT_EQ(s.ads().retryAttempt, 0);
  EXPECT_FALSE(s.sdk().isInterstitialReady(s.ads().interstitialAdUnitID));
}

TEST(AdManager, KeysAndUnitsNeverReachTheTrace) {
  AdScene s;
  s.game.runUntil(kLoaded);
  s.ads().ShowBanner();
  s.ads().ShowReward([] {});
  // Long enough for the rewarded ad to play and close, so its closing lines are searched too.
  s.game.wait(4);
  const nlohmann::json& config = s.game.engine().assets().json("Config/services");
  for (const char* key : {"adSdkKey", "bannerAdUnitId", "interstitialAdUnitId", "rewardedAdUnitId"}) {
    std::string secret = config[key];
    for (auto& l : s.game.lines()) EXPECT_EQ(l.text.find(secret), std::string::npos) << key << ": " << l.text;
  }
}

}  // namespace
