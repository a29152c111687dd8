/*
 * Stores a moment as one count of ticks and derives each calendar field from it on demand. The
 * calendar getters divide down to whole days and pass them to civilFromDays; the clock getters
 * need only division and remainder. Building from parts goes the other way, through daysBeforeYear
 * and the month table. Conversions between UTC and local time take their offset from the current
 * WallClock, and the binary form relies on them for local dates.
 */
#include "engine/core/date_time.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/wall_clock.hpp"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
// The two top bits carry the kind. Ticks at the end of year 9999 are about 3.16e18, below 2^62
// (about 4.61e18), so a date in that range never reaches the flag bits.
constexpr std::int64_t kUtcFlag = std::int64_t{1} << 62;
constexpr std::uint64_t kLocalFlag = std::uint64_t{1} << 63;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

// Days from 0001-01-01 to the first of January of `year`.
std::int64_t daysBeforeYear(int year) {
  // Counts only completed years, so a leap year adds its day to the years after it. For 1970, y is
  // 1969: 718685 + 492 - 19 + 4 = 719162 days, which matches kUnixEpochTicks.
  std::int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

struct Civil {
  int year, month, day, dayOfYear;
};

// Inverse of the day arithmetic in the constructor. Expects days to be zero or more, because the
// divisions truncate toward zero.
Civil civilFromDays(std::int64_t days) {
  // 400-, 100-, 4- and 1-year cycles of the Gregorian calendar.
  std::int64_t n400 = days / 146097;
  days -= n400 * 146097;
  std::int64_t n100 = days / 36524;
  // The last day of a 400-year cycle gives 4 here, since 146096 / 36524 is 4. Without the clamp,
  // 31 December 400 would land in year 401.
  if (n100 == 4) n100 = 3;
  days -= n100 * 36524;
  std::int64_t n4 = days / 1461;
  days -= n4 * 1461;
  std::int64_t n1 = days / 365;
  // Likewise for the last day of a leap year: 1460 / 365 is 4, but the day still belongs to the
  // fourth year.
  if (n1 == 4) n1 = 3;
  days -= n1 * 365;
  int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  int doy = static_cast<int>(days);  // 0-based
  const int* table = kDaysBeforeMonth[DateTime::isLeapYear(year) ? 1 : 0];
  // Finds the first month whose end lies past doy. In a leap year doy 59 passes 31 but not 60, so
  // it is month 2, day 59 - 31 + 1 = 29.
  int month = 1;
  while (doy >= table[month]) ++month;
  return Civil{year, month, doy - table[month - 1] + 1, doy + 1};
}

std::int64_t ticksOf(double amount, std::int64_t unitTicks) {
  // Rounds to the nearest tick, halves away from zero, so 1.5 seconds becomes 15000000 ticks.
  // Beyond 2^53 ticks, about 28 years, a double no longer holds each single tick.
  return static_cast<std::int64_t>(std::llround(amount * static_cast<double>(unitTicks)));
}

}  // namespace

bool DateTime::isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table directly.
int DateTime::daysInMonth(int year, int month) {
  const int* table = kDaysBeforeMonth[isLeapYear(year) ? 1 : 0];
  return table[month] - table[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateKind kind)
    : kind_(kind) {
  const int* table = kDaysBeforeMonth[isLeapYear(year) ? 1 : 0];
  // Only the sum counts, so a day past the month's end runs on: 32 January gives 1 February.
  std::int64_t days = daysBeforeYear(year) + table[month - 1] + (day - 1);
  ticks_ = days * kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
           millisecond * TimeSpan::kTicksPerMillisecond;
}

// The kind only labels the result; no offset is applied. Negative values give dates before 1970.
DateTime DateTime::fromUnixMilliseconds(std::int64_t ms, DateKind kind) {
  return DateTime(kUnixEpochTicks + ms * TimeSpan::kTicksPerMillisecond, kind);
}

DateTime DateTime::utcNow() {
  return fromUnixMilliseconds(WallClock::current().utcMilliseconds(), DateKind::Utc);
}

DateTime DateTime::now() {
  return utcNow().toLocalTime();
}

int DateTime::year() const {
  return civilFromDays(ticks_ / kTicksPerDay).year;
}
int DateTime::month() const {
  return civilFromDays(ticks_ / kTicksPerDay).month;
}
int DateTime::day() const {
  return civilFromDays(ticks_ / kTicksPerDay).day;
}
int DateTime::dayOfYear() const {
  return civilFromDays(ticks_ / kTicksPerDay).dayOfYear;
}
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const {
  // Day 0 gives 1, Monday; 1970-01-01 is day 719162 and gives 4, Thursday.
  return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}
int DateTime::hour() const {
  return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24);
}
int DateTime::minute() const {
  return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60);
}
int DateTime::second() const {
  return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60);
}
int DateTime::millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000);
}
DateTime DateTime::date() const {
  return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_);
}
TimeSpan DateTime::timeOfDay() const {
  return TimeSpan(ticks_ % kTicksPerDay);
}

DateTime DateTime::toUniversalTime() const {
  if (kind_ == DateKind::Utc) return *this;
  // The offset in force at (approximately) that local moment.
  std::int64_t approxUtcMs = (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
  int offset = WallClock::current().localOffsetMinutes(approxUtcMs);
  // The offset is local minus UTC, so it is subtracted here and added in toLocalTime: 14:00 at
  // +120 minutes is 12:00 UTC.
  return DateTime(ticks_ - offset * TimeSpan::kTicksPerMinute, DateKind::Utc);
}

DateTime DateTime::toLocalTime() const {
  if (kind_ == DateKind::Local) return *this;
  std::int64_t utcMs = (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
  int offset = WallClock::current().localOffsetMinutes(utcMs);
  return DateTime(ticks_ + offset * TimeSpan::kTicksPerMinute, DateKind::Local);
}

std::int64_t DateTime::toBinary() const {
  switch (kind_) {
    case DateKind::Utc:
      return ticks_ | kUtcFlag;
    case DateKind::Local: {
      // Stored as UTC so that a reader under another offset still gets the same moment.
      std::int64_t utcTicks = toUniversalTime().ticks();
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks & kTicksMask) |
                                       kLocalFlag);
    }
    case DateKind::Unspecified:
      break;
  }
  return ticks_;
}

DateTime DateTime::fromBinary(std::int64_t data) {
  auto bits = static_cast<std::uint64_t>(data);
  if (bits & kLocalFlag) {
    // Uses the offset in force at reading: 14:00 written at +120 minutes reads back as 13:00 at
    // +60.
    return DateTime(data & kTicksMask, DateKind::Utc).toLocalTime();
  }
  if (data & kUtcFlag) return DateTime(data & kTicksMask, DateKind::Utc);
  return DateTime(data & kTicksMask, DateKind::Unspecified);
}

DateTime DateTime::addMilliseconds(double ms) const {
  return addTicks(ticksOf(ms, TimeSpan::kTicksPerMillisecond));
}
DateTime DateTime::addSeconds(double s) const {
  return addTicks(ticksOf(s, TimeSpan::kTicksPerSecond));
}
DateTime DateTime::addMinutes(double m) const {
  return addTicks(ticksOf(m, TimeSpan::kTicksPerMinute));
}
DateTime DateTime::addHours(double h) const {
  return addTicks(ticksOf(h, TimeSpan::kTicksPerHour));
}
// A day is a flat 24 hours of ticks, so a local date keeps its clock time even across an offset
// change.
DateTime DateTime::addDays(double d) const {
  return addTicks(ticksOf(d, kTicksPerDay));
}

std::string DateTime::toString() const {
  Civil c = civilFromDays(ticks_ / kTicksPerDay);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, hour(),
                     minute(), second());
}

}  // namespace engine
