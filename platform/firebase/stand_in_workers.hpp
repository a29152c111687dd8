#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

namespace platform::firebase {

// The threads the configuration stand-in answers on, as the real service answers on its own.
// Work runs on a fresh thread; the threads are stopped and joined when the process's statics
// are reset (between tests, at shutdown), and work they hand to the main thread after that
// is dropped, so nothing of one run reaches the next. Any thread.
class StandInWorkers {
 public:
  // Runs `work` on a new thread; it should return soon once `stop` is requested.
  static void run(std::function<void(std::stop_token stop)> work);
  // The same for work that answers at once: the next frame's start waits (a moment at most
  // each frame) until it has finished, so what it handed to the main thread is there on the
  // following frame however fast the frames run. Main thread.
  static void runAwaited(std::function<void(std::stop_token stop)> work);
  // Waits on the calling worker until `delay` of the engine's real-time clock has passed
  // since its work was started (see RealTimeWaiter); false when stopped first. Only on a
  // thread started here.
  static bool waitFor(std::stop_token stop, std::chrono::milliseconds delay);
  // Hands `work` to the main thread (the engine's inbox, next frame).
  static void postToMain(std::function<void()> work);
};

}  // namespace platform::firebase
