/*
 * Drives one mediation SDK object through its life and keeps music, analytics and ad timing in
 * step with it. awake() settles which manager stays and starts the SDK, whose first notification
 * creates the banner and begins both full-screen loads. update() delivers the SDK's queue, so the
 * handlers below run from there, and a closed or failed ad leads to the next load. Full-screen
 * requests check replay, debug mode and readiness, then report to analytics, pause the music and
 * show; the matching close or display failure resumes the music.
 */
#include "services/ad_manager.h"

#include <cmath>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "services/ad_mediation_sdk.h"
#include "services/analytics_manager.h"
#include "services/service_config.h"
#include "services/waiting_step.h"

namespace services {

AdManager* AdManager::Instance = nullptr;

namespace {
constexpr int kIntervalSeconds = 10;
}

AdManager::AdManager() { wantUpdates(); }

AdManager::~AdManager() {
  if (Instance == this) Instance = nullptr;
}

void AdManager::awake() {
  // Comes before the duplicate check so that a manager about to destroy itself still fills the
  // label it is wired to.
  if (versionText) versionText->show("menu.version", {{"version", engine::Device::version()}});
  if (Instance && Instance != this) {
    // The scene was loaded again: the manager kept from the first load stays the only one.
    destroy(object());
    return;
  }
  Instance = this;
  engine().keepAcrossLoads(object());
  Initialize();
}

void AdManager::onDestroy() {
  if (Instance != this) return;
  Instance = nullptr;
  if (sdk_) sdk_->removeOverlay();
}

void AdManager::Initialize() {
  ServiceConfig config = readServiceConfig(engine().assets());
  bannerAdUnitID = config.bannerAdUnitId;
  interstitialAdUnitID = config.interstitialAdUnitId;
  rewardAdUnitID = config.rewardedAdUnitId;
  sdk_ = std::make_unique<AdMediationSdk>(engine(), adLoadBehaviourFrom(engine().option("ads")));
  sdk_->setSdkKey(config.adSdkKey);
  // The handler goes in before initialisation starts, so the notification that launches the banner
  // and the loads cannot find it unset.
  InitializeSDK();
  sdk_->initializeSdk();
}

void AdManager::InitializeSDK() {
  sdk_->setSdkInitializedHandler([this](const SdkConfiguration&) {
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
  });
}

void AdManager::InitializeBannerAds() {
  sdk_->createBanner(bannerAdUnitID, BannerPosition::BottomCenter);
  sdk_->setBannerBackgroundColor(bannerAdUnitID, engine::Color{0, 0, 0, 255});
  // Set last, as this flag releases the waiting ShowBanner() routines, which need the banner to
  // exist.
  bannerCreated = true;
}

void AdManager::InitializeInterstitialAds() {
  InterstitialEvents& e = sdk_->interstitialEvents();
  e.onLoaded = [this](const std::string& unit) { OnInterstitialLoadedEvent(unit); };
  e.onLoadFailed = [this](const std::string& unit, int code) { OnInterstitialFailedEvent(unit, code); };
  e.onFailedToDisplay = [this](const std::string& unit, int code) {
    InterstitialFailedToDisplayEvent(unit, code);
  };
  e.onHidden = [this](const std::string& unit) { OnInterstitialDismissedEvent(unit); };
  // The handlers are in place before the first load, whose outcome would otherwise go unheard and
  // leave nothing to trigger a retry.
  LoadInterstitial();
}

void AdManager::InitializeRewardedAds() {
  RewardedEvents& e = sdk_->rewardedEvents();
  e.onLoaded = [this](const std::string& unit) { OnRewardedAdLoadedEvent(unit); };
  e.onLoadFailed = [this](const std::string& unit, int code) { OnRewardedAdFailedEvent(unit, code); };
  e.onFailedToDisplay = [this](const std::string& unit, int code) {
    OnRewardedAdFailedToDisplayEvent(unit, code);
  };
  e.onDisplayed = [this](const std::string& unit) { OnRewardedAdDisplayedEvent(unit); };
  e.onClicked = [this](const std::string& unit) { OnRewardedAdClickedEvent(unit); };
  e.onHidden = [this](const std::string& unit) { OnRewardedAdDismissedEvent(unit); };
  e.onReceivedReward = [this](const std::string& unit, const AdReward&) {
    OnRewardedAdReceivedRewardEvent(unit);
  };
  LoadRewardedAd();
}

void AdManager::start() {
  startRoutine([this] {
    GetIntervalTime();
    return true;
  });
}

// Timer and interval start equal, and ShowInterstitial() wants strictly more, so 10 > 10 refuses
// until a frame adds time: after one of 0.02 s, 10.02 > 10 passes. The first interstitial thus
// needs no ten-second wait.
void AdManager::GetIntervalTime() {
  intervalTime = kIntervalSeconds;
  intervalTimer = static_cast<float>(kIntervalSeconds);
}

void AdManager::update() {
  intervalTimer += deltaTime();
  // The SDK's notifications, and the reward callbacks with them, run here on the main thread.
  if (sdk_) sdk_->deliverNotifications();
}

void AdManager::LoadInterstitial() { sdk_->loadInterstitial(interstitialAdUnitID); }

void AdManager::LoadRewardedAd() { sdk_->loadRewardedAd(rewardAdUnitID); }

// Two to the power of the failure count, in seconds: counts 1, 2 and 3 give 2, 4 and 8. Because
// the count is shared, an interstitial failure followed by a rewarded one waits 2 s and then 4 s,
// and a successful load of either format starts it over.
float AdManager::retryDelay() const { return std::pow(2.0f, static_cast<float>(retryAttempt)); }

void AdManager::sendDesignEvent(const std::string& name) {
  if (!AnalyticsManager::Instance) throw engine::EngineError("AdManager: no AnalyticsManager in the scene");
  AnalyticsManager::Instance->DesignEvent(name);
}

// --- requests -------------------------------------------------------------------------------------

// A room played back at start shows no ad and earns no reward again: what it unlocked is stored.
void AdManager::ShowInterstitial() {
  if (isDebug || engine().replaying() || !sdk_->isInterstitialReady(interstitialAdUnitID)) return;
  if (!(intervalTimer > static_cast<float>(intervalTime))) return;
  // Reported before anything changes: without an analytics manager this throws, and the music and
  // the timer are then still untouched.
  sendDesignEvent("AdImpression:Interstitial");
  audio().pauseMusic();
  intervalTimer = 0;
  sdk_->showInterstitial(interstitialAdUnitID);
}

void AdManager::ShowReward(std::function<void()> callback) {
  // Tested before debug mode, so a replay drops the callback even where debug mode would have run
  // it at once.
  if (engine().replaying()) return;
  if (isDebug) {
    if (callback) callback();
    return;
  }
  if (!sdk_->isRewardedAdReady(rewardAdUnitID)) return;
  sendDesignEvent("AdImpression:Reward");
  audio().pauseMusic();
  rewardedAdRecievedEvent = nullptr;
  // Stored only after the readiness test, so a dropped request leaves the earlier callback in
  // place, and before the show, so the reward finds it.
  rewardedAdRecievedEvent = std::move(callback);
  sdk_->showRewardedAd(rewardAdUnitID);
}

void AdManager::ShowBanner() {
  if (isDebug || engine().replaying()) return;
  // Each call waits on its own, so calls made before the SDK is ready each show the banner once.
  startRoutine(waitingStep(
      [this] { return bannerCreated; },
      [this] {
        sendDesignEvent("AdImpression:Banner");
        sdk_->showBanner(bannerAdUnitID);
      }));
}

void AdManager::HideBanner() {
  if (isDebug) return;
  sdk_->hideBanner(bannerAdUnitID);
}

void AdManager::DebugEnable() { isDebug = true; }

// --- notifications --------------------------------------------------------------------------------

void AdManager::OnInterstitialLoadedEvent(const std::string&) { retryAttempt = 0; }

void AdManager::OnInterstitialFailedEvent(const std::string&, int) {
  ++retryAttempt;
  // Scheduled by name, so the string has to match the method name registered in bind(). The count
  // goes up first, making the first delay 2 s rather than 1 s.
  invoke("LoadInterstitial", retryDelay());
}

void AdManager::InterstitialFailedToDisplayEvent(const std::string&, int) {
  // The stand-in reports no close after a failed display, so the music paused for the ad resumes here.
  audio().resumeMusic();
  LoadInterstitial();
}

void AdManager::OnInterstitialDismissedEvent(const std::string&) {
  LoadInterstitial();
  audio().resumeMusic();
}

void AdManager::OnRewardedAdLoadedEvent(const std::string&) { retryAttempt = 0; }

void AdManager::OnRewardedAdFailedEvent(const std::string&, int) {
  ++retryAttempt;
  invoke("LoadRewardedAd", retryDelay());
}

void AdManager::OnRewardedAdFailedToDisplayEvent(const std::string&, int) {
  audio().resumeMusic();
  LoadRewardedAd();
}

void AdManager::OnRewardedAdDisplayedEvent(const std::string&) {}

void AdManager::OnRewardedAdClickedEvent(const std::string&) {}

void AdManager::OnRewardedAdDismissedEvent(const std::string&) {
  // No callback runs here: closing alone earns nothing, as the reward arrives through its own
  // notification.
  audio().resumeMusic();
  LoadRewardedAd();
}

void AdManager::OnRewardedAdReceivedRewardEvent(const std::string&) {
  // The callback stays stored; the next request replaces it. Run a copy: the callback may itself
  // ask for another rewarded ad and so replace the stored one while it runs.
  if (auto callback = rewardedAdRecievedEvent) callback();
}

void AdManager::bind(engine::ClassBinder<AdManager>& b) {
  b.field("versionText", &AdManager::versionText)
      .method("ShowInterstitial", &AdManager::ShowInterstitial)
      .method("ShowBanner", &AdManager::ShowBanner)
      .method("HideBanner", &AdManager::HideBanner)
      .method("DebugEnable", &AdManager::DebugEnable)
      .method("LoadInterstitial", &AdManager::LoadInterstitial)
      .method("LoadRewardedAd", &AdManager::LoadRewardedAd);
}

}  // namespace services
