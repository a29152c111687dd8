#pragma once

#include <functional>

namespace app {

// How long each frame of the game loop lasts in game time, and when the loop waits for the
// real clock.
//
// - A window run is paced at the target frame rate: the rest of each frame is slept out, and
//   the next frame lasts what the last one took in real time (at most kMaxFrameDelta, so a
//   stall does not leap the game ahead). Frames end on a running deadline (the last one plus
//   a period), so a sleep that wakes late is made up by the next frame instead of adding up;
//   after a stall longer than kMaxFrameDelta the deadlines start over from now.
// - A headless run with a limit (--frames, --seconds) steps frames of kHeadlessFrame as fast
//   as the machine allows: a minute of play takes a fraction of a second.
// - A headless run without a limit keeps frames of kHeadlessFrame but is paced like a
//   window, so it does not spin a core until Ctrl-C.
class FramePacer {
 public:
  static constexpr double kHeadlessFrame = 1.0 / 60.0;
  static constexpr double kMaxFrameDelta = 0.25;

  // Seconds on a monotonic clock.
  using Clock = std::function<double()>;
  // Sleeps until that time of the clock.
  using SleepUntil = std::function<void(double)>;

  FramePacer(bool headless, bool limited, Clock clock, SleepUntil sleepUntil);

  bool paced() const { return paced_; }
  // The game time of the first frame at `frameRate` (frames per second, above 0).
  double FirstDelta(int frameRate);
  // After a frame: waits when paced, and gives the next frame's game time.
  double Next(int frameRate);

 private:
  bool headless_;
  bool paced_;
  Clock clock_;
  SleepUntil sleepUntil_;
  double frameStart_ = 0.0;
  double deadline_ = 0.0;
};

}  // namespace app
