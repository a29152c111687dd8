#pragma once

#include <functional>

namespace app {

// At quit, before the engine is told: the event log's posts still in flight get a moment to be
// answered, so a short run or a quit right after an event still delivers it. No replay starts
// meanwhile. Frames go on (stepFrame) while a post is in flight, at most kQuitWaitSeconds by
// `seconds` (a monotonic clock), with `pause` between frames; what is still unanswered then is
// kept in the event log's queue when the engine quits.
struct QuitWait {
  static constexpr double kQuitWaitSeconds = 2.0;

  std::function<double()> seconds;
  std::function<void()> stepFrame;
  std::function<void()> pause;
};

// Returns at once when nothing is in flight (or no event log was made).
void waitForPostsInFlight(const QuitWait& wait);

}  // namespace app
