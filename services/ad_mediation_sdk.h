// The ad mediation SDK stand-in. It behaves like an outside SDK seen from the game: calls return at
// once and their outcome arrives later as notifications, which are queued and delivered on the main
// thread by deliverNotifications() (the owner calls it once per frame). Timing in game time: the SDK
// reports its initialisation 1 s after initializeSdk(); a load ends 0.5 s after it starts; a
// full-screen ad closes itself 3 s after it is shown, a rewarded one reporting its reward just before.
// On screen it puts a banner strip at the bottom centre and a full-screen placeholder that swallows
// input while shown, both built from UI components on a root object of its own, "AdOverlay".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace services {

enum class AdFormat { Interstitial, Rewarded };

// How loads end (the "ads" launch option): succeed, never finish, or fail.
enum class AdLoadBehaviour { Ready, None, Fail };
// "ready", "none" or "fail"; anything else (or nothing) is None: no ad ever loads.
AdLoadBehaviour adLoadBehaviourFrom(const std::string& option);

struct SdkConfiguration {};
struct AdReward {
  std::string label = "reward";
  int amount = 1;
};
enum class BannerPosition { BottomCenter };

using AdUnitHandler = std::function<void(const std::string& unit)>;
using AdErrorHandler = std::function<void(const std::string& unit, int errorCode)>;

struct InterstitialEvents {
  AdUnitHandler onLoaded;
  AdErrorHandler onLoadFailed;
  AdErrorHandler onFailedToDisplay;
  AdUnitHandler onHidden;
};

struct RewardedEvents {
  AdUnitHandler onLoaded;
  AdErrorHandler onLoadFailed;
  AdErrorHandler onFailedToDisplay;
  AdUnitHandler onDisplayed;
  AdUnitHandler onClicked;
  AdUnitHandler onHidden;
  std::function<void(const std::string& unit, const AdReward& reward)> onReceivedReward;
};

class AdMediationSdk {
 public:
  // The ad screens' words by string id: the banner's and the interstitial's title, the rewarded
  // video's title, the countdown ("{seconds}").
  static constexpr const char* kAdvertisementId = "ad.advertisement";
  static constexpr const char* kRewardedVideoId = "ad.rewardedVideo";
  static constexpr const char* kClosesInId = "ad.closesIn";
  static constexpr std::array<const char*, 3> kStringIds{kAdvertisementId, kRewardedVideoId, kClosesInId};
  static constexpr double kInitDelay = 1.0;
  static constexpr double kLoadTime = 0.5;
  static constexpr double kFullScreenTime = 3.0;
  static constexpr int kErrorNoFill = 204;
  static constexpr int kErrorNotReady = -24;

  AdMediationSdk(engine::Engine& engine, AdLoadBehaviour behaviour);

  void setSdkKey(const std::string& key) { sdkKey_ = key; }
  void setSdkInitializedHandler(std::function<void(const SdkConfiguration&)> handler) {
    onInitialized_ = std::move(handler);
  }
  // Starts initialisation; the handler is called kInitDelay seconds later.
  void initializeSdk();
  bool isInitialized() const { return initialized_; }

  // Banner: created hidden; shown and hidden by unit ("ad banner show" / "ad banner hide").
  void createBanner(const std::string& unit, BannerPosition position);
  void setBannerBackgroundColor(const std::string& unit, engine::Color color);
  void showBanner(const std::string& unit);
  void hideBanner(const std::string& unit);
  bool bannerVisible() const { return bannerVisible_; }

  InterstitialEvents& interstitialEvents() { return interstitialEvents_; }
  RewardedEvents& rewardedEvents() { return rewardedEvents_; }

  void loadInterstitial(const std::string& unit) { load(AdFormat::Interstitial, unit); }
  bool isInterstitialReady(const std::string& unit) const { return ready(AdFormat::Interstitial, unit); }
  void showInterstitial(const std::string& unit) { show(AdFormat::Interstitial, unit); }
  void loadRewardedAd(const std::string& unit) { load(AdFormat::Rewarded, unit); }
  bool isRewardedAdReady(const std::string& unit) const { return ready(AdFormat::Rewarded, unit); }
  void showRewardedAd(const std::string& unit) { show(AdFormat::Rewarded, unit); }
  // True while a full-screen ad is on screen.
  bool fullScreenShowing() const { return showing_; }

  // Delivers every notification that is due, oldest first.
  void deliverNotifications();
  // Removes the stand-in's screen objects (its owner is leaving the scene for good).
  void removeOverlay();

  // How later loads of FORMAT end (tests switch one format at a time).
  void setLoadBehaviour(AdFormat format, AdLoadBehaviour behaviour) { slot(format).behaviour = behaviour; }
  struct LoadStart {
    AdFormat format;
    double time;
  };
  // Every load started, in order, with the game time it started at.
  const std::vector<LoadStart>& loadStarts() const { return loadStarts_; }

 private:
  struct Slot {
    AdLoadBehaviour behaviour = AdLoadBehaviour::None;
    std::string readyUnit;  // the unit whose ad is loaded, "" when none is
  };
  struct Pending {
    double due;
    uint64_t order;
    std::function<void()> deliver;
  };

  Slot& slot(AdFormat f) { return f == AdFormat::Interstitial ? interstitial_ : rewarded_; }
  const Slot& slot(AdFormat f) const { return f == AdFormat::Interstitial ? interstitial_ : rewarded_; }
  void load(AdFormat format, const std::string& unit);
  bool ready(AdFormat format, const std::string& unit) const;
  void show(AdFormat format, const std::string& unit);
  void close(AdFormat format, const std::string& unit);
  void schedule(double delay, std::function<void()> deliver);

  // Screen objects, looked up by component id so that a removed one is simply gone.
  engine::GameObject* overlayRoot() const;
  engine::GameObject* objectOf(uint64_t componentId) const;
  void ensureOverlay();
  void bringOverlayToFront();
  void setFullScreenVisible(bool visible, AdFormat format);
  void refreshCountdown();

  engine::Engine& engine_;
  std::string sdkKey_;
  std::function<void(const SdkConfiguration&)> onInitialized_;
  bool initializing_ = false;
  bool initialized_ = false;
  InterstitialEvents interstitialEvents_;
  RewardedEvents rewardedEvents_;
  Slot interstitial_, rewarded_;
  std::vector<LoadStart> loadStarts_;
  std::vector<Pending> pending_;
  uint64_t order_ = 0;

  std::string bannerUnit_;
  bool bannerVisible_ = false;
  bool showing_ = false;
  double closesAt_ = 0;

  uint64_t canvasId_ = 0, bannerId_ = 0, fullScreenId_ = 0, titleId_ = 0, countdownId_ = 0;
};

}  // namespace services
