/*
 * Imitates an ad mediation SDK inside the engine, with timed notifications and ads drawn as
 * ordinary engine objects. Requests put their outcome into pending_ with a due time, and the
 * owner's regular calls to deliverNotifications() run what is due, so handlers are not called from
 * within load() or show(). A full-screen ad passes from load(), which marks its unit ready, to
 * show(), which uses the mark up, and on to close(), which reports the end. Screen objects are
 * remembered by component id and looked up at each use, so one that has been destroyed is noticed.
 */
#include "services/ad_mediation_sdk.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui.h"

namespace services {

namespace {

// Layout of the stand-in's screen, in world units of the 10 × 17.78 view.
constexpr float kViewWidth = engine::Camera::kWorldWidth;
constexpr float kViewHeight = engine::Camera::kWorldHeight;
// 1.2 × 320 / 50 = 7.68, rounded to 7.7.
constexpr float kBannerWidth = 7.7f;  // the usual 320 × 50 banner, scaled to 1.2 units tall
constexpr float kBannerHeight = 1.2f;
// With alpha 240 of 255 the game stays faintly visible behind the ad.
constexpr engine::Color kVeil{16, 16, 24, 240};
constexpr engine::Color kBannerText{200, 200, 200, 255};
constexpr engine::Color kScreenText{240, 240, 240, 255};

// The words end up in the trace, as in "ad reward show", so changing them changes the trace text.
const char* formatName(AdFormat f) { return f == AdFormat::Interstitial ? "interstitial" : "reward"; }

}  // namespace

AdLoadBehaviour adLoadBehaviourFrom(const std::string& option) {
  if (option == "ready") return AdLoadBehaviour::Ready;
  if (option == "fail") return AdLoadBehaviour::Fail;
  // Anything else, an empty option included, means that loads are requested but bring no answer.
  return AdLoadBehaviour::None;
}

AdMediationSdk::AdMediationSdk(engine::Engine& engine, AdLoadBehaviour behaviour) : engine_(engine) {
  interstitial_.behaviour = behaviour;
  rewarded_.behaviour = behaviour;
}

void AdMediationSdk::initializeSdk() {
  // The flag is not cleared after initialization, so repeated calls cannot report it a second
  // time.
  if (initializing_) return;
  initializing_ = true;
  schedule(kInitDelay, [this] {
    // Set before the handler runs, so ready() no longer refuses ads while the handler is working.
    initialized_ = true;
    if (onInitialized_) onInitialized_(SdkConfiguration{});
  });
}

void AdMediationSdk::schedule(double delay, std::function<void()> deliver) {
  // The running number settles ties: of two notifications due at the same moment, the one
  // scheduled first has the lower number and goes out first.
  pending_.push_back({engine_.time() + delay, ++order_, std::move(deliver)});
}

void AdMediationSdk::deliverNotifications() {
  // A delivered notification may queue others (a reload after a close); those due now go out too.
  for (;;) {
    // Searches for the earliest entry that is due, since pending_ is in order of scheduling, not
    // of time. With entries due at 5.0, 3.0 and 3.0 and the clock at 4.0, the first of the two 3.0
    // entries is taken. The 1e-9 absorbs rounding in the added times.
    auto due = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
      if (it->due <= engine_.time() + 1e-9 &&
          (due == pending_.end() || it->due < due->due || (it->due == due->due && it->order < due->order)))
        due = it;
    if (due == pending_.end()) break;
    // Taken out and erased before it is called: the callback may schedule more, which changes
    // pending_ and could invalidate the iterator. It also means an entry cannot be delivered
    // twice.
    std::function<void()> deliver = std::move(due->deliver);
    pending_.erase(due);
    deliver();
  }
  if (showing_) {
    // Repeated on every delivery, because a stage created since the last one would be drawn over
    // the ad.
    bringOverlayToFront();
    refreshCountdown();
  } else if (bannerVisible_) {
    bringOverlayToFront();
  }
}

// --- banner ---------------------------------------------------------------------------------------

void AdMediationSdk::createBanner(const std::string& unit, BannerPosition) {
  // One banner is held at a time; another call changes the unit it answers to and keeps the
  // existing object.
  bannerUnit_ = unit;
  ensureOverlay();
}

void AdMediationSdk::setBannerBackgroundColor(const std::string& unit, engine::Color color) {
  if (unit != bannerUnit_) return;
  if (engine::GameObject* banner = objectOf(bannerId_)) banner->get<engine::Image>()->color = color;
}

void AdMediationSdk::showBanner(const std::string& unit) {
  engine::GameObject* banner = objectOf(bannerId_);
  // Ignored unless the unit is the one given to createBanner() and its object still exists, so
  // nothing is traced for a banner that cannot appear.
  if (bannerUnit_.empty() || unit != bannerUnit_ || !banner) return;
  engine_.trace().write("ad banner show");
  bannerVisible_ = true;
  banner->setActive(true);
  bringOverlayToFront();
}

void AdMediationSdk::hideBanner(const std::string& unit) {
  engine::GameObject* banner = objectOf(bannerId_);
  if (bannerUnit_.empty() || unit != bannerUnit_ || !banner) return;
  engine_.trace().write("ad banner hide");
  bannerVisible_ = false;
  banner->setActive(false);
}

// --- full-screen ads ------------------------------------------------------------------------------

void AdMediationSdk::load(AdFormat format, const std::string& unit) {
  loadStarts_.push_back({format, engine_.time()});
  // Read now and captured, so a load under way keeps the outcome it was requested with.
  AdLoadBehaviour behaviour = slot(format).behaviour;
  if (behaviour == AdLoadBehaviour::None) return;  // the request never comes back
  schedule(kLoadTime, [this, format, unit, behaviour] {
    bool interstitial = format == AdFormat::Interstitial;
    if (behaviour == AdLoadBehaviour::Ready) {
      // Marked before the handler is called, so the handler already finds the ad ready and may
      // show it.
      slot(format).readyUnit = unit;
      AdUnitHandler& loaded = interstitial ? interstitialEvents_.onLoaded : rewardedEvents_.onLoaded;
      if (loaded) loaded(unit);
    } else {
      AdErrorHandler& failed = interstitial ? interstitialEvents_.onLoadFailed : rewardedEvents_.onLoadFailed;
      if (failed) failed(unit, kErrorNoFill);
    }
  });
}

bool AdMediationSdk::ready(AdFormat format, const std::string& unit) const {
  // The mark holds one unit per format; a later load replaces it, and an empty unit name does not
  // count as ready.
  return initialized_ && !unit.empty() && slot(format).readyUnit == unit;
}

void AdMediationSdk::show(AdFormat format, const std::string& unit) {
  bool interstitial = format == AdFormat::Interstitial;
  // A second ad is refused while one is on screen. The refusal is queued with no delay, so the
  // caller has returned from show() before its failure handler runs, the same as for every other
  // notification.
  if (!ready(format, unit) || showing_) {
    schedule(0, [this, interstitial, unit] {
      AdErrorHandler& failed =
          interstitial ? interstitialEvents_.onFailedToDisplay : rewardedEvents_.onFailedToDisplay;
      if (failed) failed(unit, kErrorNotReady);
    });
    return;
  }
  slot(format).readyUnit.clear();  // a shown ad is used up; the owner loads the next one
  engine_.trace().write(std::string("ad ") + formatName(format) + " show");
  showing_ = true;
  closesAt_ = engine_.time() + kFullScreenTime;
  setFullScreenVisible(true, format);
  // The display notification is sent for rewarded ads; interstitials have no such event here.
  if (!interstitial)
    schedule(0, [this, unit] {
      if (rewardedEvents_.onDisplayed) rewardedEvents_.onDisplayed(unit);
    });
  // Uses the same duration as closesAt_, so the countdown runs out when the ad closes.
  schedule(kFullScreenTime, [this, format, unit] { close(format, unit); });
}

void AdMediationSdk::close(AdFormat format, const std::string& unit) {
  // Cleared before the handlers run, so an ad requested from one of them is not refused because of
  // the one just ending.
  showing_ = false;
  setFullScreenVisible(false, format);
  if (format == AdFormat::Interstitial) {
    if (interstitialEvents_.onHidden) interstitialEvents_.onHidden(unit);
    return;
  }
  // Watched to the end: the reward is reported just before the ad closes.
  engine_.trace().write("ad reward granted");
  if (rewardedEvents_.onReceivedReward) rewardedEvents_.onReceivedReward(unit, AdReward{});
  if (rewardedEvents_.onHidden) rewardedEvents_.onHidden(unit);
}

// --- screen objects -------------------------------------------------------------------------------

engine::GameObject* AdMediationSdk::objectOf(uint64_t componentId) const {
  engine::Component* c = componentId ? engine_.liveComponent(componentId) : nullptr;
  // Id 0 stands for no object. An object already marked for destruction counts as gone, so callers
  // do not write to something about to disappear.
  return c && !c->object().destroyPending() ? &c->object() : nullptr;
}

engine::GameObject* AdMediationSdk::overlayRoot() const { return objectOf(canvasId_); }

void AdMediationSdk::ensureOverlay() {
  // While the root lives this does nothing, so it can be called before each use without building a
  // second overlay.
  if (overlayRoot()) return;
  engine::GameObject& root = engine_.createObject("AdOverlay");
  root.setSize({kViewWidth, kViewHeight});
  canvasId_ = engine_.addComponent<engine::Canvas>(root).id();
  // The SDK outlives a scene change, and its screen objects have to as well.
  engine_.keepAcrossLoads(root);

  engine::GameObject& banner = engine_.createObject("AdBanner", &root);
  // Positions count from the centre of the view: -17.78 / 2 + 1.2 / 2 = -8.29 puts the banner's
  // lower edge on the bottom of the screen.
  banner.setLocalPosition({0, -kViewHeight / 2 + kBannerHeight / 2, 0});
  banner.setSize({kBannerWidth, kBannerHeight});
  auto& strip = engine_.addComponent<engine::Image>(banner);
  strip.color = {0, 0, 0, 255};
  bannerId_ = strip.id();
  engine::GameObject& bannerLabel = engine_.createObject("AdBannerLabel", &banner);
  bannerLabel.setSize({kBannerWidth, kBannerHeight});
  auto& bannerText = engine_.addComponent<engine::Text>(bannerLabel);
  bannerText.show(kAdvertisementId);
  bannerText.fontSize = 30;
  bannerText.color = kBannerText;
  bannerText.bold = false;
  // Built hidden; showBanner() turns it on.
  banner.setActive(false);

  engine::GameObject& screen = engine_.createObject("AdFullScreen", &root);
  screen.setSize({kViewWidth, kViewHeight});
  auto& blocker = engine_.addComponent<engine::InputBlocker>(screen);
  blocker.color = kVeil;
  fullScreenId_ = blocker.id();
  engine::GameObject& title = engine_.createObject("AdTitle", &screen);
  title.setLocalPosition({0, 1, 0});
  title.setSize({kViewWidth, 1.5f});
  auto& titleText = engine_.addComponent<engine::Text>(title);
  titleText.fontSize = 56;
  titleText.color = kScreenText;
  titleId_ = titleText.id();
  engine::GameObject& countdown = engine_.createObject("AdCountdown", &screen);
  countdown.setLocalPosition({0, -0.5f, 0});
  countdown.setSize({kViewWidth, 1});
  auto& countdownText = engine_.addComponent<engine::Text>(countdown);
  countdownText.fontSize = 32;
  countdownText.color = kScreenText;
  countdownText.bold = false;
  countdownId_ = countdownText.id();
  screen.setActive(false);
}

void AdMediationSdk::bringOverlayToFront() {
  // Stages and overlays created later are roots after ours and would draw over the ad.
  engine::GameObject* root = overlayRoot();
  // Skipped when the overlay is already the last root, as this is called on every delivery while
  // an ad is visible.
  if (root && engine_.roots().back().get() != root) root->setParent(nullptr);
}

void AdMediationSdk::setFullScreenVisible(bool visible, AdFormat format) {
  ensureOverlay();
  engine::GameObject* screen = objectOf(fullScreenId_);
  if (!screen) return;
  if (visible) {
    objectOf(titleId_)->get<engine::Text>()->show(format == AdFormat::Interstitial ? kAdvertisementId
                                                                                  : kRewardedVideoId);
    refreshCountdown();
    bringOverlayToFront();
  }
  // Activated after the title and countdown are set, so the previous ad's texts do not appear.
  screen->setActive(visible);
}

void AdMediationSdk::refreshCountdown() {
  engine::GameObject* countdown = objectOf(countdownId_);
  if (!countdown) return;
  // Rounds up: 2.3 seconds left shows 3. Subtracting 1e-9 keeps a hair over 2.0 from showing 3,
  // and the lower limit of 1 avoids a 0 just before closing.
  int seconds = std::max(1, static_cast<int>(std::ceil(closesAt_ - engine_.time() - 1e-9)));
  countdown->get<engine::Text>()->show(kClosesInId, {{"seconds", std::to_string(seconds)}});
}

void AdMediationSdk::removeOverlay() {
  if (engine::GameObject* root = overlayRoot()) engine_.destroy(*root);
  // The banner and the full-screen ad are children of the root and go with it. Zeroing the ids
  // makes objectOf() return null at once, and ensureOverlay() would then build a new overlay.
  canvasId_ = bannerId_ = fullScreenId_ = titleId_ = countdownId_ = 0;
  bannerVisible_ = false;
}

}  // namespace services
