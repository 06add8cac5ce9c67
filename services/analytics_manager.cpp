#include "services/analytics_manager.h"

#include "engine/engine.h"
#include "services/analytics_sdk.h"
#include "services/waiting_step.h"

namespace services {

AnalyticsManager* AnalyticsManager::Instance = nullptr;

const char* progressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  return "?";
}

AnalyticsManager::AnalyticsManager() = default;

AnalyticsManager::~AnalyticsManager() {
  if (Instance == this) Instance = nullptr;
}

void AnalyticsManager::awake() {
  Instance = this;
  sdk_ = std::make_unique<AnalyticsSdk>(engine());
}

void AnalyticsManager::start() {
  sdk_->initialize();
  initialized = true;
}

void AnalyticsManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Each request is its own routine: the first step runs inside the call, so once the manager is
// initialised the event goes out before the call returns; before that it is retried every frame.
void AnalyticsManager::whenInitialized(std::function<void()> send) {
  // A room played back at start was reported when it was played.
  if (engine().replaying()) return;
  startRoutine(waitingStep(
      [this] { return initialized; }, std::move(send)));
}

void AnalyticsManager::ProgressionEvent(ProgressionStatus status, const std::string& stageName) {
  whenInitialized([this, status, stageName] { sdk_->newProgressionEvent(status, stageName); });
}

void AnalyticsManager::DesignEvent(const std::string& name) {
  whenInitialized([this, name] { sdk_->newDesignEvent(name); });
}

void AnalyticsManager::SetCustomDimension(const std::string& value) {
  whenInitialized([this, value] { sdk_->setCustomDimension01(value); });
}

}  // namespace services
