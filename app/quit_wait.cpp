#include "app/quit_wait.hpp"

#include "sdk/core/api/log_event_api.hpp"

namespace app {

void waitForPostsInFlight(const QuitWait& wait) {
  Myapi::LogEventApi* log = Myapi::LogEventApi::Existing();
  if (!log) return;
  log->stopReplaying();
  const double start = wait.seconds();
  while (log->postsInFlight() > 0 && wait.seconds() - start < QuitWait::kQuitWaitSeconds) {
    wait.pause();
    wait.stepFrame();
    // A frame may load another scene, but the event log lives for the whole run.
    log = Myapi::LogEventApi::Existing();
    if (!log) return;
  }
}

}  // namespace app
