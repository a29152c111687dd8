#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

// The engine's real-time clock: it only moves forward, for delays, so setting the wall clock
// back (or forward) neither stalls nor hurries delayed work, and an ad that freezes the game's
// clock does not stop it. The steady system clock in a window; a manual one moved with the
// frames headless and in tests. Threads wait on it through RealTimeWaiter.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  // Milliseconds since an arbitrary start; never less than an earlier reading.
  virtual std::int64_t milliseconds() const = 0;
  // The steady system time at which this clock reads `ms`; nothing for a clock that only
  // moves when told to.
  virtual std::optional<std::chrono::steady_clock::time_point> steadyTimeOf(
      std::int64_t ms) const = 0;

  // A reading of the installed clock (the steady system clock unless one was installed).
  // Any thread.
  static std::int64_t now();
  // steadyTimeOf of the installed clock. Any thread.
  static std::optional<std::chrono::steady_clock::time_point> steadyTimeOfNow(std::int64_t ms);
  static void install(std::shared_ptr<MonotonicClock> clock);
  static void reset();
};

class SteadyMonotonicClock final : public MonotonicClock {
 public:
  std::int64_t milliseconds() const override;
  std::optional<std::chrono::steady_clock::time_point> steadyTimeOf(std::int64_t ms) const override;
};

// Moves only when told to. Safe to read from any thread while the main thread moves it; a
// move returns once the threads waiting on the clock have done what came due
// (RealTimeWaiter).
class ManualMonotonicClock final : public MonotonicClock {
 public:
  explicit ManualMonotonicClock(std::int64_t ms = 0) : ms_(ms) {}

  std::int64_t milliseconds() const override { return ms_.load(); }
  std::optional<std::chrono::steady_clock::time_point> steadyTimeOf(std::int64_t) const override {
    return std::nullopt;
  }
  // Negative steps are ignored: the clock never goes back. Not from a waiting thread.
  void advance(std::int64_t ms);

 private:
  std::atomic<std::int64_t> ms_;
};

}  // namespace engine
