// The single owner of advertising: starts the ad mediation SDK, creates the bottom banner, keeps one
// interstitial and one rewarded ad loaded (retrying failed loads after 2, 4, 8, ... seconds), shows
// an interstitial at most once per interval, and runs a rewarded request's callback when the reward
// is earned. Background music is paused around full-screen ads. Reached through AdManager::Instance.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {
class Text;
}

namespace services {

class AdMediationSdk;

class AdManager : public engine::Component {
 public:
  AdManager();
  ~AdManager() override;

  // Fields, in declared order.
  engine::Text* versionText = nullptr;  // scene: receives "Ver " + the application version
  static AdManager* Instance;           // the one live manager
  bool isDebug = false;                 // no ads; rewards granted at once
  bool bannerCreated = false;
  std::string bannerAdUnitID;
  std::string interstitialAdUnitID;
  std::string rewardAdUnitID;
  int intervalTime = 0;     // seconds between interstitials; 10 from the first frame on
  float intervalTimer = 0;  // seconds since the last interstitial; 10 from the first frame on
  int retryAttempt = 0;     // consecutive failed loads, shared by both full-screen formats
  std::function<void()> rewardedAdRecievedEvent;

  // Shows an interstitial when not in debug mode, one is ready and more than intervalTime seconds
  // passed since the last one. Otherwise nothing happens.
  void ShowInterstitial();
  // Shows a rewarded ad; CALLBACK runs when its reward is reported (only the latest request's
  // callback is kept). In debug mode CALLBACK runs before this returns. No ad ready: dropped.
  void ShowReward(std::function<void()> callback);
  // Shows the banner once it exists (each call waits on its own). Ignored in debug mode.
  void ShowBanner();
  // Hides the banner. Ignored in debug mode.
  void HideBanner();
  // Switches ads off for the rest of the process.
  void DebugEnable();

  // Loads; also reached by name from the retry timer.
  void LoadInterstitial();
  void LoadRewardedAd();

  // The SDK stand-in this manager drives (null on a manager that destroyed itself as a duplicate).
  AdMediationSdk* sdk() const { return sdk_.get(); }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  static void bind(engine::ClassBinder<AdManager>& b);

 private:
  void Initialize();
  void InitializeSDK();
  void InitializeBannerAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void GetIntervalTime();

  void OnInterstitialLoadedEvent(const std::string& unit);
  void OnInterstitialFailedEvent(const std::string& unit, int errorCode);
  void InterstitialFailedToDisplayEvent(const std::string& unit, int errorCode);
  void OnInterstitialDismissedEvent(const std::string& unit);
  void OnRewardedAdLoadedEvent(const std::string& unit);
  void OnRewardedAdFailedEvent(const std::string& unit, int errorCode);
  void OnRewardedAdFailedToDisplayEvent(const std::string& unit, int errorCode);
  void OnRewardedAdDisplayedEvent(const std::string& unit);
  void OnRewardedAdClickedEvent(const std::string& unit);
  void OnRewardedAdDismissedEvent(const std::string& unit);
  void OnRewardedAdReceivedRewardEvent(const std::string& unit);

  void sendDesignEvent(const std::string& name);
  float retryDelay() const;

  std::unique_ptr<AdMediationSdk> sdk_;
};

}  // namespace services
