#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

// Where the wall time comes from. The system clock in the game; a manual one in tests, so
// a retry after three days or a new day at midnight is tested by moving it.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t utcMilliseconds() const = 0;
  // Minutes the local time is ahead of UTC at that moment.
  virtual int localOffsetMinutes(std::int64_t utcMs) const = 0;

  // The clock the engine reads (the system clock unless one was installed). Any thread.
  static const WallClock& current();
  static void install(std::shared_ptr<WallClock> clock);
  static void reset();
};

class SystemWallClock final : public WallClock {
 public:
  std::int64_t utcMilliseconds() const override;
  int localOffsetMinutes(std::int64_t utcMs) const override;
};

// Moves only when told to. Safe to read from any thread while the test thread moves it.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(std::int64_t utcMs = 0, int offsetMinutes = 0)
      : utcMs_(utcMs), offsetMinutes_(offsetMinutes) {}

  std::int64_t utcMilliseconds() const override { return utcMs_.load(); }
  int localOffsetMinutes(std::int64_t) const override { return offsetMinutes_.load(); }

  void set(std::int64_t utcMs) { utcMs_ = utcMs; }
  void advance(std::int64_t ms) { utcMs_ += ms; }
  void setOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }

 private:
  std::atomic<std::int64_t> utcMs_;
  std::atomic<int> offsetMinutes_;
};

}  // namespace engine
