// Analytics: stage progression and named design events. A request made before the analytics SDK is
// initialised waits, one check per frame, and is sent on the first frame that finds the manager
// initialised; after that it is sent inside the call.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace services {

class AnalyticsSdk;

// The analytics SDK's progression statuses.
enum class ProgressionStatus { Start, Complete, Fail };

class AnalyticsManager : public engine::Component {
 public:
  AnalyticsManager();
  ~AnalyticsManager() override;

  // The manager created last (null before any, and after it is destroyed).
  static AnalyticsManager* Instance;
  // True once the analytics SDK has been initialised (on the manager's first frame).
  bool initialized = false;

  // Sends a progression event for STAGE_NAME ("Stage7").
  void ProgressionEvent(ProgressionStatus status, const std::string& stageName);
  // Sends a design event ("CommonEvent:FirstOpen", "AdImpression:Banner", "ViewHint:3", ...).
  void DesignEvent(const std::string& name);
  // Sets the first custom dimension.
  void SetCustomDimension(const std::string& value);

  void awake() override;
  void start() override;
  void onDestroy() override;
  static void bind(engine::ClassBinder<AnalyticsManager>&) {}

 private:
  void whenInitialized(std::function<void()> send);
  std::unique_ptr<AnalyticsSdk> sdk_;
};

// The status as the SDK and the trace name it ("Start", "Complete", "Fail").
const char* progressionStatusName(ProgressionStatus status);

}  // namespace services
