// The analytics SDK stand-in: each event becomes a trace line ("analytics design NAME") and one JSON
// object per line appended to analytics.jsonl in the data directory, flushed at once so that a
// killed game loses nothing. With no data directory only the trace is written.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace services {

enum class ProgressionStatus;

inline constexpr const char* kAnalyticsFile = "analytics.jsonl";

class AnalyticsSdk {
 public:
  explicit AnalyticsSdk(engine::Engine& engine) : engine_(engine) {}
  ~AnalyticsSdk();
  AnalyticsSdk(const AnalyticsSdk&) = delete;
  AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

  // Opens the event file for appending.
  void initialize();
  void newProgressionEvent(ProgressionStatus status, const std::string& progression01);
  void newDesignEvent(const std::string& eventId);
  void setCustomDimension01(const std::string& value);

 private:
  void record(const std::string& traceText, nlohmann::json event);

  engine::Engine& engine_;
  int file_ = -1;  // the event file, open for appending
};

}  // namespace services
