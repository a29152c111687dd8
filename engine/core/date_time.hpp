#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/core/time_span.hpp"

namespace engine {

enum class DateKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time: 100-ns ticks since 0001-01-01 00:00 in the proleptic Gregorian
// calendar, with a kind saying what the ticks are relative to.
class DateTime {
 public:
  // Ticks of 1970-01-01 00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks, DateKind kind = DateKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0, DateKind kind = DateKind::Unspecified);

  // The wall clock of the running engine (or the system clock when none runs).
  static DateTime utcNow();
  static DateTime now();
  static DateTime fromUnixMilliseconds(std::int64_t ms, DateKind kind = DateKind::Utc);

  constexpr std::int64_t ticks() const { return ticks_; }
  constexpr DateKind kind() const { return kind_; }

  int year() const;
  int month() const;
  int day() const;
  int dayOfYear() const;
  // 0 Sunday .. 6 Saturday.
  int dayOfWeek() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  DateTime date() const;  // midnight of the same day, same kind
  TimeSpan timeOfDay() const;

  // Local <-> UTC with the running clock's offset; Unspecified converts as if it were the other.
  DateTime toUniversalTime() const;
  DateTime toLocalTime() const;

  // The 64-bit serialised form: UTC ticks with bit 62 set, local dates as UTC ticks with
  // bit 63 set, unspecified dates as plain ticks.
  std::int64_t toBinary() const;
  static DateTime fromBinary(std::int64_t data);

  DateTime addTicks(std::int64_t t) const { return DateTime(ticks_ + t, kind_); }
  DateTime addMilliseconds(double ms) const;
  DateTime addSeconds(double s) const;
  DateTime addMinutes(double m) const;
  DateTime addHours(double h) const;
  DateTime addDays(double d) const;

  DateTime operator+(TimeSpan s) const { return DateTime(ticks_ + s.ticks(), kind_); }
  DateTime operator-(TimeSpan s) const { return DateTime(ticks_ - s.ticks(), kind_); }
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  // Dates compare by ticks alone, whatever their kinds.
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // "yyyy-MM-dd HH:mm:ss" for logs.
  std::string toString() const;

  static bool isLeapYear(int year);
  static int daysInMonth(int year, int month);

 private:
  std::int64_t ticks_ = 0;
  DateKind kind_ = DateKind::Unspecified;
};

}  // namespace engine
