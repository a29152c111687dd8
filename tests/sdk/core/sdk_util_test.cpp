/*
 * Checks time conversion, day counting, device measurements and the texts for numbers and player
 * names, mostly through tables of inputs placed on both sides of each limit. Device tests install
 * a made-up phone and copy its screen to the engine before asking; time tests set the simulated
 * clock or its offset from UTC. The static fields under test are shared by the whole process, and
 * an engine restart puts them back to their start values.
 */
#include "sdk/core/sdk_util.hpp"

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/key_value_store.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/java_runtime.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::DateKind;
using engine::DateTime;
using platform::android::DeviceProfile;
using rodove::sdk::SdkUtil;
using testing_support::EngineTest;

class SdkUtilTest : public EngineTest {
 protected:
  // The phone's screen is the engine's; its memory is the device profile's.
  static void setDevice(int width, int height, float dpi = 0.0f, int memoryMb = 2048) {
    // Starts from the defaults at each call, so nothing of an earlier case is left. Both last
    // steps are needed: installing supplies the memory size, and applying hands the size and dpi
    // to the engine's screen.
    DeviceProfile profile = DeviceProfile::defaults();
    profile.screen = platform::android::DeviceScreen{width, height};
    profile.dpi = dpi;
    profile.memoryMB = memoryMb;
    DeviceProfile::install(profile);
    profile.applyToScreen();
  }
  static std::int64_t utcMs(int y, int mo, int d, int h = 0, int mi = 0) {
    // Uses the function under test, so a fault there would shift these values as well. Its own
    // test compares it with a fixed constant instead.
    return SdkUtil::toTimestamp(DateTime(y, mo, d, h, mi, 0, 0, DateKind::Utc));
  }
};

TEST_F(SdkUtilTest, CurrentTimeMilisCountsUtcMillisecondsFromTheEpoch) {
  clock().set(0);
  EXPECT_EQ(SdkUtil::CurrentTimeMilis(), 0);
  clock().set(1000);
  EXPECT_EQ(SdkUtil::CurrentTimeMilis(), 1000);
  // The local offset does not move the SDK's clock.
  clock().setOffsetMinutes(420);
  // An offset of 420 minutes would add 25,200,000 ms if local time were used.
  EXPECT_EQ(SdkUtil::CurrentTimeMilis(), 1000);
}

// The kind is not converted: the same calendar fields give the same stamp whether they are marked
// UTC, local or neither.
TEST_F(SdkUtilTest, ToTimestampIgnoresTheKindAndTruncatesTowardZero) {
  for (DateKind kind : {DateKind::Utc, DateKind::Local, DateKind::Unspecified}) {
    EXPECT_EQ(SdkUtil::toTimestamp(DateTime(2026, 1, 1, 0, 0, 0, 0, kind)), kStartUtcMs);
  }
  // Half a millisecond either side of the epoch.
  EXPECT_EQ(SdkUtil::toTimestamp(DateTime(DateTime::kUnixEpochTicks + 5000)), 0);
  // 5,000 ticks are half a millisecond. Rounding down would give -1 here, and -2 for the -1.5 ms
  // below.
  EXPECT_EQ(SdkUtil::toTimestamp(DateTime(DateTime::kUnixEpochTicks - 5000)), 0);
  EXPECT_EQ(SdkUtil::toTimestamp(DateTime(DateTime::kUnixEpochTicks - 15000)), -1);
}

TEST_F(SdkUtilTest, TimeStamp2DateTimeReadsSecondsBelowTheThresholdAndMillisecondsFromIt) {
  struct Case {
    std::int64_t value;
    DateTime expected;
  };
  // The size of the value decides its unit. 1,000,000,000,001 is taken as milliseconds and falls
  // in 2001; 253,402,300,799 is taken as seconds and reaches the end of year 9999. Negative values
  // count back from 1970.
  const std::vector<Case> cases = {
      {0, DateTime(1970, 1, 1)},
      {-1, DateTime(1969, 12, 31, 23, 59, 59)},
      {1767225600, DateTime(2026, 1, 1)},
      // The last second of the calendar, read as seconds.
      {253402300799LL, DateTime(9999, 12, 31, 23, 59, 59)},
      {1000000000001LL, DateTime(2001, 9, 9, 1, 46, 40, 1)},
      {1767225600123LL, DateTime(2026, 1, 1, 0, 0, 0, 123)},
  };
  for (const Case& c : cases) {
    const DateTime got = SdkUtil::timeStamp2DateTime(c.value);
    EXPECT_EQ(got.toString(), c.expected.toString()) << c.value;
    // The text shows whole seconds only, so the milliseconds need a check of their own. So does
    // the kind, since the expected dates are built without one.
    EXPECT_EQ(got.millisecond(), c.expected.millisecond()) << c.value;
    EXPECT_EQ(got.kind(), DateKind::Utc) << c.value;
  }
}

TEST_F(SdkUtilTest, TimeStamp2DateTimeClampsSecondsBeyondTheCalendar) {
  // Just below the threshold is still seconds: some 31,000 years, past the last date.
  const DateTime got = SdkUtil::timeStamp2DateTime(1000000000000LL);
  EXPECT_EQ(got.toString(), "9999-12-31 23:59:59");
  EXPECT_TRUE(engine::Log::contains("mysdk: timeStamp2DateTime value=1000000000000"));
  // Year 1 lies about 62 billion seconds before 1970, so minus 70 billion falls before the
  // calendar and stops at its first tick.
  EXPECT_EQ(SdkUtil::timeStamp2DateTime(-70000000000LL).ticks(), 0);
}

TEST_F(SdkUtilTest, MillisecondToTimeSpanKeepsEveryMillisecond) {
  // The sum of one day, one hour, one minute, one second and one millisecond: 86,400,000 +
  // 3,600,000 + 60,000 + 1,000 + 1. A lost or misplaced unit changes one of the fields.
  const engine::TimeSpan span = SdkUtil::MillisecondToTimeSpan(90061001);
  EXPECT_EQ(span.days(), 1);
  EXPECT_EQ(span.hours(), 1);
  EXPECT_EQ(span.minutes(), 1);
  EXPECT_EQ(span.seconds(), 1);
  EXPECT_EQ(span.milliseconds(), 1);
  EXPECT_EQ(SdkUtil::MillisecondToTimeSpan(-1500).totalMilliseconds(), -1500.0);
}

TEST_F(SdkUtilTest, IsiPadIsTrueForTabletShapedScreensOnly) {
  struct Case {
    int width, height;
    bool tablet;
  };
  // The longer side divided by the shorter must be below 1.65, whichever way the phone is held.
  // 1649 by 1000 gives 1.649 and counts as a tablet; exactly 1.65 does not.
  const std::vector<Case> cases = {
      {1280, 800, true},    // 1.6
      {800, 1280, true},    // portrait
      {2048, 1536, true},   // 1.33
      {1920, 1080, false},  // 1.78
      {1650, 1000, false},  // exactly 1.65
      {1649, 1000, true},
  };
  for (const Case& c : cases) {
    setDevice(c.width, c.height);
    EXPECT_EQ(SdkUtil::isiPad(), c.tablet) << c.width << "x" << c.height;
  }
}

TEST_F(SdkUtilTest, IsDevicesStrongNeedsMoreThan3999Megabytes) {
  struct Case {
    int memoryMb;
    bool strong;
  };
  // The limit itself is not enough: 3999 is refused and 4000 accepted. A phone that reports 0
  // counts as weak.
  for (const Case& c : std::vector<Case>{{0, false}, {3999, false}, {4000, true}, {12000, true}}) {
    setDevice(1920, 1080, 0.0f, c.memoryMb);
    EXPECT_EQ(SdkUtil::isDevicesStrong(), c.strong) << c.memoryMb;
  }
}

TEST_F(SdkUtilTest, ScreenDpiFallsBackTo264AndScalesTinyValues) {
  struct Case {
    float raw;
    float dpi;
  };
  // Zero and negative readings become 264. Small positive ones are multiplied by 1.5, up to and
  // including 1.0, while 1.25 is already left alone. The result therefore does not rise steadily:
  // 1.0 gives 1.5, but 1.25 gives 1.25.
  const std::vector<Case> cases = {
      {0.0f, 264.0f}, {-3.0f, 264.0f}, {0.5f, 0.75f},
      {1.0f, 1.5f},   {1.25f, 1.25f},  {440.0f, 440.0f},
  };
  for (const Case& c : cases) {
    setDevice(1920, 1080, c.raw);
    EXPECT_FLOAT_EQ(SdkUtil::ScreenDpi(), c.dpi) << c.raw;
  }
  // The table has already logged the same lines for a dpi of 0. Clearing the log makes sure the
  // ones found below come from the next call.
  engine::Log::clear();
  setDevice(1920, 1080, 0.0f);
  SdkUtil::ScreenDpi();
  EXPECT_TRUE(engine::Log::contains("mysdk: Android dpi=0"));
  EXPECT_TRUE(engine::Log::contains("mysdk: screen dpi=264"));
}

TEST_F(SdkUtilTest, BannerHeightIsNinetyOrFiftyDensityPoints) {
  setDevice(1920, 1080, 320.0f);
  // A density point is one dot at 160 dpi, so 320 dpi makes two dots per point: 50 points give
  // 100. The second screen has a tablet's shape (1.6) and gets 90 points, which give 180.
  EXPECT_FLOAT_EQ(SdkUtil::getHeighBanner(), 100.0f);
  setDevice(1280, 800, 320.0f);
  EXPECT_FLOAT_EQ(SdkUtil::getHeighBanner(), 180.0f);
  // The headless reference screen reports no dpi.
  restartEngine();
  // Without a dpi the fallback of 264 applies: 264 / 160 = 1.65, times 50 points is 82.5.
  EXPECT_FLOAT_EQ(SdkUtil::getHeighBanner(), 82.5f);
}

TEST_F(SdkUtilTest, AndroidBuildVersionIsTheCacheElseThePhonesLevel) {
  DeviceProfile profile = DeviceProfile::defaults();
  profile.buildVersion = 29;
  DeviceProfile::install(profile);
  EXPECT_EQ(SdkUtil::getAndroidBuildVersion(), 29);
  // Differs from the phone's 29, so the result shows which source answered. A cached value other
  // than 0 wins over the phone.
  SdkUtil::verSdk = 33;
  EXPECT_EQ(SdkUtil::getAndroidBuildVersion(), 33);
}

TEST_F(SdkUtilTest, AndroidBuildVersionIsTheCacheWhenTheJavaCallFails) {
  // A phone whose build class lacks the field: the lookup throws inside.
  platform::android::JavaRuntime::defineClass({.name = platform::android::kBuildVersionClass});
  // The failure stays inside the call, and the caller gets the untouched cache, which is 0 in a
  // fresh run. Code that compares versions has to expect that 0.
  EXPECT_EQ(SdkUtil::getAndroidBuildVersion(), 0);
}

TEST_F(SdkUtilTest, FieldsStartOverInTheNextRun) {
  // Each field gets a value unlike its start value, so one that is not reset shows up after the
  // restart.
  SdkUtil::verSdk = 33;
  SdkUtil::levelLog = 2;
  SdkUtil::screenWith = 1080;
  SdkUtil::screenHight = 2400;
  restartEngine();
  EXPECT_EQ(SdkUtil::verSdk, 0);
  EXPECT_EQ(SdkUtil::levelLog, 0);
  EXPECT_EQ(SdkUtil::screenWith, -1);
  EXPECT_EQ(SdkUtil::screenHight, -1);
}

TEST_F(SdkUtilTest, SubDayOfTimestampsCountsLocalCalendarDays) {
  struct Case {
    std::int64_t from, to;
    int offsetMinutes;
    int days;
  };
  // Only an hour apart, but on two calendar days at offset 0. Counting elapsed time would give 0
  // days; counting dates gives 1.
  const std::int64_t justAfterMidnight = utcMs(2026, 1, 1, 0, 30);
  const std::int64_t justBeforeMidnight = utcMs(2025, 12, 31, 23, 30);
  // The result is the first argument's day minus the second's, so it is negative when the first is
  // earlier. Each argument picks its unit by itself: 1,767,227,400 is read as seconds next to a
  // stamp in milliseconds. From 1 March 2024 to 1 March 2026 is 730 days, because 29 February 2024
  // lies before the start.
  const std::vector<Case> cases = {
      {justAfterMidnight, justBeforeMidnight, 0, 1},
      {justBeforeMidnight, justAfterMidnight, 0, -1},
      // One hour east both moments fall on 1 January; one hour west both on 31 December.
      {justAfterMidnight, justBeforeMidnight, 60, 0},
      {justAfterMidnight, justBeforeMidnight, -60, 0},
      // Seconds and milliseconds mix.
      {justAfterMidnight / 1000, justBeforeMidnight, 0, 1},
      {utcMs(2026, 3, 1), utcMs(2026, 2, 1), 0, 28},
      // Across a leap year's end and its 29 February.
      {utcMs(2025, 1, 1), utcMs(2024, 12, 31), 0, 1},
      {utcMs(2026, 3, 1), utcMs(2024, 3, 1), 0, 730},
  };
  for (const Case& c : cases) {
    // Set for every case, since the offset of the case before would otherwise still apply.
    clock().setOffsetMinutes(c.offsetMinutes);
    EXPECT_EQ(SdkUtil::SubDay(c.from, c.to), c.days)
        << c.from << " - " << c.to << " at offset " << c.offsetMinutes;
  }
}

// Unlike the version for stamps, this one counts full 24-hour spans and not calendar dates.
TEST_F(SdkUtilTest, SubDayOfDatesCountsWholeDaysTruncated) {
  clock().setOffsetMinutes(120);
  struct Case {
    DateTime from, to;
    int days;
  };
  // The first pair is 47 hours apart, which gives 1 although the dates differ by two; reversed, it
  // gives -1 and not -2. In the last pair, local 01:00 on 2 January is 23:00 UTC on 1 January, so
  // the difference is -23 hours and is cut to 0.
  const std::vector<Case> cases = {
      {DateTime(2026, 1, 3, 12, 0, 0, 0, DateKind::Utc),
       DateTime(2026, 1, 1, 13, 0, 0, 0, DateKind::Utc), 1},
      {DateTime(2026, 1, 1, 13, 0, 0, 0, DateKind::Utc),
       DateTime(2026, 1, 3, 12, 0, 0, 0, DateKind::Utc), -1},
      {DateTime(2026, 1, 11, 0, 0, 0, 0, DateKind::Local),
       DateTime(2026, 1, 1, 0, 0, 0, 0, DateKind::Local), 10},
      {DateTime(2026, 1, 11), DateTime(2026, 1, 1), 10},
      // Of different kinds: compared as universal times (local 02:00 is 00:00 UTC here).
      {DateTime(2026, 1, 2, 2, 0, 0, 0, DateKind::Local),
       DateTime(2026, 1, 1, 0, 0, 0, 0, DateKind::Utc), 1},
      {DateTime(2026, 1, 1, 0, 0, 0, 0, DateKind::Utc),
       DateTime(2026, 1, 2, 1, 0, 0, 0, DateKind::Local), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SdkUtil::SubDay(c.from, c.to), c.days)
        << c.from.toString() << " - " << c.to.toString();
  }
}

TEST_F(SdkUtilTest, NumberAndTimeTextsAtTheirEdges) {
  struct Case {
    std::string got;
    std::string expected;
  };
  // Shortened amounts are cut, not rounded: 999,999 gives "999K". Letters start at 10,000, and
  // negative amounts stay in full. converMoneyK drops the last three digits from 1,000 up, so 999
  // gives "999" but 1,000 gives "1". getMoney sets one comma before the last three digits and
  // keeps their zeros, as in "1,005". The lowest int is written as a subtraction because
  // 2147483648 does not fit an int.
  const std::vector<Case> cases = {
      {SdkUtil::int2TimeString(3725), "1:02:05"},
      {SdkUtil::int2TimeString(0), "0:00:00"},
      {SdkUtil::int2TimeString(59), "0:00:59"},
      {SdkUtil::int2TimeString(359999), "99:59:59"},
      {SdkUtil::convertMoneyToString(0), "0"},
      {SdkUtil::convertMoneyToString(9999), "9999"},
      {SdkUtil::convertMoneyToString(10000), "10K"},
      {SdkUtil::convertMoneyToString(999999), "999K"},
      {SdkUtil::convertMoneyToString(1000000), "1M"},
      {SdkUtil::convertMoneyToString(2500000), "2M"},
      {SdkUtil::convertMoneyToString(999999999), "999M"},
      {SdkUtil::convertMoneyToString(1000000000), "1B"},
      {SdkUtil::convertMoneyToString(12345678901LL), "12B"},
      {SdkUtil::convertMoneyToString(-20000), "-20000"},
      {SdkUtil::formatNumber(0), "0"},
      {SdkUtil::formatNumber(123), "123"},
      {SdkUtil::formatNumber(1000), "1.000"},
      {SdkUtil::formatNumber(1234), "1.234"},
      {SdkUtil::formatNumber(123456), "123.456"},
      {SdkUtil::formatNumber(1234567), "1.234.567"},
      {SdkUtil::formatNumber(-1234), "-1.234"},
      {SdkUtil::formatNumber(-123), "-123"},
      {SdkUtil::formatNumber(-2147483647 - 1), "-2.147.483.648"},
      {SdkUtil::converMoney(1234567890123LL), "1.234.567.890.123"},
      {SdkUtil::converMoney(999), "999"},
      {SdkUtil::converMoneyK(999), "999"},
      {SdkUtil::converMoneyK(1000), "1"},
      {SdkUtil::converMoneyK(1234567), "1.234"},
      {SdkUtil::getMoney(1000), "1,000"},
      {SdkUtil::getMoney(1005), "1,005"},
      {SdkUtil::getMoney(1234567), "1234,567"},
      {SdkUtil::getMoney(999), "999"},
      {SdkUtil::getMoney(1), "1"},
      {SdkUtil::getMoney(0), ""},
      {SdkUtil::getMoney(-5), ""},
  };
  // The texts were already made while the table was built, so a failure can only point to its row
  // by number.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
  }
}

TEST_F(SdkUtilTest, GenPlayerNamePrefersTheStoredName) {
  // Written straight to the store under the key that the name function reads.
  engine::KeyValueStore::instance().setString("mem_name_player", "Hero");
  EXPECT_EQ(SdkUtil::genPlayerName(), "Hero");
}

TEST_F(SdkUtilTest, GenPlayerNameMakesUpOneFromTheLocalClockWithoutStoringIt) {
  // 2026-01-01 00:00 UTC is 1767225600 s; one hour east adds 3600 s: 1767229200.
  clock().setOffsetMinutes(60);
  engine::KeyValueStore::instance().setString("mem_name_player", "");
  const std::string name = SdkUtil::genPlayerName();
  // The made-up name ends in the last four digits of the local time in seconds: 1767229200 gives
  // 9200, where UTC would give 5600. The two letters before them vary, so the check is a pattern.
  EXPECT_TRUE(std::regex_match(name, std::regex("Player_[a-z]{2}9200"))) << name;
  EXPECT_EQ(engine::KeyValueStore::instance().getString("mem_name_player", "unset"), "");
}

TEST_F(SdkUtilTest, VerboseLogIsSilent) {
  // Sizes are compared because the log may already hold lines from the engine's start.
  const std::size_t before = engine::Log::entries().size();
  SdkUtil::logd("verbose");
  SdkUtil::logW("warning");
  SdkUtil::logE("error");
  EXPECT_EQ(engine::Log::entries().size(), before);
}

}  // namespace
