#include "services/analytics_sdk.h"

#include <filesystem>

#include "engine/engine.h"
#include "services/analytics_manager.h"

namespace services {

void AnalyticsSdk::initialize() {
  std::string dir = engine_.option("dataDir");
  if (dir.empty()) dir = engine_.config().dataDir;
  if (dir.empty() || file_.is_open()) return;
  std::string path = (std::filesystem::path(dir) / kAnalyticsFile).string();
  file_.open(path, std::ios::app | std::ios::binary);
  if (!file_) engine_.device().log("analytics: cannot append to " + path);
}

void AnalyticsSdk::newProgressionEvent(ProgressionStatus status, const std::string& progression01) {
  const char* name = progressionStatusName(status);
  record(std::string("analytics progression ") + name + " " + progression01,
         {{"kind", "progression"}, {"status", name}, {"name", progression01}});
}

void AnalyticsSdk::newDesignEvent(const std::string& eventId) {
  record("analytics design " + eventId, {{"kind", "design"}, {"name", eventId}});
}

void AnalyticsSdk::setCustomDimension01(const std::string& value) {
  record("analytics dimension " + value, {{"kind", "dimension"}, {"value", value}});
}

void AnalyticsSdk::record(const std::string& traceText, nlohmann::json event) {
  engine_.trace().write(traceText);
  if (!file_.is_open()) return;
  event["frame"] = engine_.frame();
  event["time"] = engine_.time();
  // One line per event, flushed now: an interrupted run leaves whole lines only.
  file_ << event.dump() << '\n';
  file_.flush();
}

}  // namespace services
