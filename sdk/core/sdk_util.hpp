#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"
#include "engine/core/time_span.hpp"

namespace rodove::sdk {

// Time, device, number-format and logging helpers of the SDK. Main thread unless a function
// says otherwise. The screen is the engine's; memory and the Android level are the phone's.
class SdkUtil {
 public:
  // Timestamps from this value up are milliseconds; below it they are seconds.
  static constexpr std::int64_t kMillisecondsFrom = 1000000000001LL;

  static int levelLog;
  static int screenWith;
  static int screenHight;
  // Cache of the Android SDK level; 0 until something fills it.
  static int verSdk;

  // UTC milliseconds since 1970-01-01 00:00 from the engine's wall clock: the clock the
  // SDK's own timers compare. Any thread.
  static std::int64_t CurrentTimeMilis();
  // Milliseconds since the epoch of the date's ticks, whatever its kind (truncated).
  static std::int64_t toTimestamp(const engine::DateTime& date);
  // A UTC date; seconds below kMillisecondsFrom, milliseconds from there up. Values beyond
  // the calendar's range are logged and clamped to its first or last moment.
  static engine::DateTime timeStamp2DateTime(std::int64_t secondsUTC);
  static engine::TimeSpan MillisecondToTimeSpan(std::int64_t milliseconds);

  // More than 3999 MB of system memory.
  static bool isDevicesStrong();
  // A tablet-shaped screen: longer side / shorter side below 1.65.
  static bool isiPad();
  static float ScreenDpi();
  static float getHeighBanner();
  static int getAndroidBuildVersion();

  // Calendar days between the local dates of two timestamps (seconds or milliseconds as for
  // timeStamp2DateTime).
  static int SubDay(std::int64_t from, std::int64_t to);
  // Whole days between two dates (truncated toward zero).
  static int SubDay(const engine::DateTime& from, const engine::DateTime& to);

  // "h:mm:ss", hours not padded.
  static std::string int2TimeString(int seconds);
  // 9999, 10K, 2M, 3B.
  static std::string convertMoneyToString(std::int64_t value);
  // Digits grouped by three with ".": 1.234.567.
  static std::string converMoney(std::int64_t value);
  static std::string formatNumber(int value);
  static std::string converMoneyK(int value);
  // "1234,567" from 1000 up, the plain number from 1, empty at 0 or less.
  static std::string getMoney(int value);
  // The stored player name, else a made-up one (not stored).
  static std::string genPlayerName();

  // The SDK's verbose log is silent by design; what must show goes to the engine's log with
  // the "mysdk: " prefix.
  static void logd(std::string_view message);
  static void logW(std::string_view message);
  static void logE(std::string_view message);
};

}  // namespace rodove::sdk
