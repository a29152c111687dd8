#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

// A clock that only moves forward, for delays: setting the wall clock back (or forward)
// neither stalls nor hurries delayed work. The steady system clock in the game; a manual one
// in tests, moved with the frames.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  // Milliseconds since an arbitrary start; never less than an earlier reading.
  virtual std::int64_t milliseconds() const = 0;

  // A reading of the installed clock (the steady system clock unless one was installed).
  // Any thread.
  static std::int64_t now();
  static void install(std::shared_ptr<MonotonicClock> clock);
  static void reset();
};

class SteadyMonotonicClock final : public MonotonicClock {
 public:
  std::int64_t milliseconds() const override;
};

// Moves only when told to. Safe to read from any thread while the test thread moves it.
class ManualMonotonicClock final : public MonotonicClock {
 public:
  explicit ManualMonotonicClock(std::int64_t ms = 0) : ms_(ms) {}

  std::int64_t milliseconds() const override { return ms_.load(); }
  // Negative steps are ignored: the clock never goes back.
  void advance(std::int64_t ms) {
    if (ms > 0) ms_ += ms;
  }

 private:
  std::atomic<std::int64_t> ms_;
};

}  // namespace engine
