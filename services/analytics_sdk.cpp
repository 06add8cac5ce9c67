#include "services/analytics_sdk.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/engine.h"
#include "engine/files.h"
#include "services/analytics_manager.h"

namespace services {

AnalyticsSdk::~AnalyticsSdk() {
  if (file_ >= 0) ::close(file_);
}

// A file descriptor rather than a stream: each event is one write, and the browser build's start
// sets up no stream locale for it.
void AnalyticsSdk::initialize() {
  std::string dir = engine_.option("dataDir");
  if (dir.empty()) dir = engine_.config().dataDir;
  if (dir.empty() || file_ >= 0) return;
  // Another copy of the game appends to it (and mends its end): this one keeps to the trace.
  if (!engine_.dataFolderProblem().empty()) return;
  std::string path = (std::filesystem::path(dir) / kAnalyticsFile).string(), note;
  file_ = engine::openLineLog(path, note);
  if (!note.empty()) engine_.device().log("analytics: " + note);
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
  if (file_ < 0) return;
  event["frame"] = engine_.frame();
  event["time"] = engine_.time();
  // One line per event, written now: an interrupted run leaves whole lines only. After a failed
  // write nothing more is written, so that no line follows a cut one.
  std::string line = event.dump() + '\n';
  for (size_t done = 0; done < line.size();) {
    ssize_t n = ::write(file_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      engine_.device().log("analytics: cannot write to the event file; later events are not kept");
      ::close(file_);
      file_ = -1;
      return;
    }
    done += static_cast<size_t>(n);
  }
}

}  // namespace services
