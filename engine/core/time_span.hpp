/*
 * Represents a duration as one signed 64-bit tick count. The constructors and factories convert
 * their units into ticks, and the accessors divide the count back, either into clock-like parts or
 * into fractional totals. Arithmetic and comparison work on the ticks alone.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed span of time in 100-ns ticks.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // The 64-bit constants widen each product before it is summed. For example, (1, 30, 0) gives
  // 36,000,000,000 + 18,000,000,000 = 54,000,000,000 ticks.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  static constexpr TimeSpan fromMilliseconds(std::int64_t ms) {
    return TimeSpan(ms * kTicksPerMillisecond);
  }
  // The cast drops any fraction of a tick, toward zero.
  static constexpr TimeSpan fromSeconds(double s) {
    return TimeSpan(static_cast<std::int64_t>(s * kTicksPerSecond));
  }
  static constexpr TimeSpan fromDays(double d) {
    return TimeSpan(static_cast<std::int64_t>(d * kTicksPerDay));
  }

  constexpr std::int64_t ticks() const { return ticks_; }
  // Whole components, truncated toward zero like the totals below.
  constexpr int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // The remainder takes out whole days, so 25 hours reads as days() 1 and hours() 1. A negative
  // span gives negative parts: minus 90 minutes is hours() -1 and minutes() -30.
  constexpr int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int milliseconds() const {
    return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
  }

  // The totals keep the fraction and don't wrap: 90 minutes is totalHours() 1.5, while hours()
  // gives 1.
  constexpr double totalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double totalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double totalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double totalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double totalMilliseconds() const {
    return static_cast<double>(ticks_) / kTicksPerMillisecond;
  }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine
