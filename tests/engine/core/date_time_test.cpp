/*
 * Checks dates and time spans against known values: calendar fields, the Unix epoch, the binary
 * form with its kind flags, and local time. A date is a count of ticks plus a kind, so most tests
 * go from fields or milliseconds to ticks and back. Local time depends on the installed wall
 * clock, which one test replaces and then resets.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.hpp"
#include "engine/core/wall_clock.hpp"

namespace {

using engine::DateKind;
using engine::DateTime;
using engine::TimeSpan;

// The first seven fields build the date; the last two are the expected results. Days of the year
// count from 1, days of the week from 0 for Sunday.
struct CivilCase {
  int y, mo, d, h, mi, s, ms;
  int dayOfYear, dayOfWeek;
};

TEST(DateTimeTest, CivilFieldsRoundTrip) {
  // Two cases share day 60: 29 February 2000 is 31 + 29, and 1 March 1900 is 31 + 28 + 1. A wrong
  // century rule would shift one of them.
  const CivilCase cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 1, 1},            // a Monday
      {1970, 1, 1, 0, 0, 0, 0, 1, 4},         // a Thursday
      {2000, 2, 29, 23, 59, 59, 999, 60, 2},  // leap day of a 400-year leap
      {1900, 3, 1, 12, 0, 0, 0, 60, 4},       // 1900 is no leap year
      {2024, 12, 31, 6, 7, 8, 9, 366, 2},    {2026, 12, 27, 11, 15, 0, 0, 361, 0},  // a Sunday
  };
  for (const CivilCase& c : cases) {
    DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    SCOPED_TRACE(t.toString());
    EXPECT_EQ(t.year(), c.y);
    EXPECT_EQ(t.month(), c.mo);
    EXPECT_EQ(t.day(), c.d);
    EXPECT_EQ(t.hour(), c.h);
    EXPECT_EQ(t.minute(), c.mi);
    EXPECT_EQ(t.second(), c.s);
    EXPECT_EQ(t.millisecond(), c.ms);
    EXPECT_EQ(t.dayOfYear(), c.dayOfYear);
    EXPECT_EQ(t.dayOfWeek(), c.dayOfWeek);
  }
}

TEST(DateTimeTest, UnixEpochTicksAndMilliseconds) {
  EXPECT_EQ(DateTime(1970, 1, 1).ticks(), DateTime::kUnixEpochTicks);
  DateTime t = DateTime::fromUnixMilliseconds(1000);
  EXPECT_EQ(t.kind(), DateKind::Utc);
  EXPECT_EQ(t.second(), 1);
  // One date is UTC and the other has no kind; the difference comes from the ticks alone.
  EXPECT_EQ((t - DateTime(1970, 1, 1)).totalMilliseconds(), 1000.0);
}

TEST(DateTimeTest, BinaryFormCarriesTheKind) {
  DateTime utc(2020, 5, 6, 7, 8, 9, 0, DateKind::Utc);
  // The UTC flag is bit 62, above the ticks, so a date without a kind is stored as its bare ticks.
  EXPECT_EQ(utc.toBinary(), utc.ticks() | (std::int64_t{1} << 62));
  DateTime plain(2020, 5, 6);
  EXPECT_EQ(plain.toBinary(), plain.ticks());
  EXPECT_EQ(DateTime::fromBinary(utc.toBinary()), utc);
  EXPECT_EQ(DateTime::fromBinary(utc.toBinary()).kind(), DateKind::Utc);
  // Two UTC dates a day apart differ by a day's ticks in binary form too.
  EXPECT_EQ((utc.addDays(1).toBinary() - utc.toBinary()) / TimeSpan::kTicksPerDay, 1);
}

TEST(DateTimeTest, LocalTimeFollowsTheInstalledClockOffset) {
  // The clock stands at the Unix epoch with an offset of 420 minutes, so local time is 07:00 and
  // UTC is 00:00.
  auto clock = std::make_shared<engine::ManualWallClock>(0, 7 * 60);
  engine::WallClock::install(clock);
  DateTime local = DateTime::now();
  EXPECT_EQ(local.kind(), DateKind::Local);
  EXPECT_EQ(local.hour(), 7);
  EXPECT_EQ(local.toUniversalTime().hour(), 0);
  EXPECT_LT(local.toBinary(), 0);  // the local flag is the top bit
  EXPECT_EQ(DateTime::fromBinary(local.toBinary()).ticks(), local.ticks());
  // The installed clock is shared by the whole process; left in place, it would set the time for
  // later tests.
  engine::WallClock::reset();
}

TEST(TimeSpanTest, ComponentsAndTotals) {
  // 86400000 + 3600000 + 60000 + 1000 + 1 milliseconds.
  TimeSpan s = TimeSpan::fromMilliseconds(90061001);  // 1 d 1 h 1 min 1 s 1 ms
  EXPECT_EQ(s.days(), 1);
  EXPECT_EQ(s.hours(), 1);
  EXPECT_EQ(s.minutes(), 1);
  EXPECT_EQ(s.seconds(), 1);
  EXPECT_EQ(s.milliseconds(), 1);
  EXPECT_DOUBLE_EQ(s.totalSeconds(), 90061.001);
  // Hours, minutes, seconds: 3600 + 120 + 5.
  EXPECT_EQ(TimeSpan(1, 2, 5).totalSeconds(), 3725.0);
  // Whole days are cut toward zero: about -1.04 days gives -1, where rounding down would give -2.
  EXPECT_EQ((-s).days(), -1);
}

}  // namespace
