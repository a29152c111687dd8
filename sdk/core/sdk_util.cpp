#include "sdk/core/sdk_util.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/statics.hpp"
#include "engine/render/screen.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/java_exception.hpp"
#include "platform/android/java_runtime.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {
namespace {

// The comparison is strict, so 4000 MB is the smallest amount that counts as strong.
constexpr int kStrongMemoryMb = 3999;
constexpr float kTabletMaxRatio = 1.65f;
constexpr float kFallbackDpi = 264.0f;
constexpr float kLowDpiScale = 1.5f;
constexpr float kBannerDpTablet = 90.0f;
constexpr float kBannerDpPhone = 50.0f;
constexpr float kBaselineDpi = 160.0f;
const PrefsKey<std::string> kPlayerName{"mem_name_player", ""};

// The last tick of 9999-12-31.
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;

// These values must stay equal to the initialisers of the fields further down, or a reset would
// leave a different state from a fresh start.
void resetFields() {
  SdkUtil::levelLog = 0;
  SdkUtil::screenWith = -1;
  SdkUtil::screenHight = -1;
  SdkUtil::verSdk = 0;
}

// The constant exists for its initialiser, which registers the reset during static initialisation
// without any explicit call.
const bool kResetRegistered = engine::Statics::onReset(resetFields);

std::string groupDigits(std::int64_t value) {
  // Work on the magnitude as unsigned so the most negative value groups too.
  const bool negative = value < 0;
  // Negating after the cast wraps by definition, whereas negating the most negative signed value
  // would overflow.
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = fmt::format("{}", magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (negative) out.push_back('-');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A dot goes in wherever the number of digits still to come is a multiple of three. For
    // 1234567 that is before indexes 1 and 4, giving "1.234.567"; the i > 0 test keeps 123456 from
    // starting with a dot.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back('.');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace

int SdkUtil::levelLog = 0;
int SdkUtil::screenWith = -1;
int SdkUtil::screenHight = -1;
int SdkUtil::verSdk = 0;

std::int64_t SdkUtil::CurrentTimeMilis() {
  return toTimestamp(engine::DateTime::utcNow());
}

// The ticks are taken as they stand, whatever the date's kind, so a local time has to be made
// universal first to give a true Unix stamp. Parts of a millisecond are cut off.
std::int64_t SdkUtil::toTimestamp(const engine::DateTime& date) {
  return (date.ticks() - engine::DateTime::kUnixEpochTicks) /
         engine::TimeSpan::kTicksPerMillisecond;
}

// The size of the value selects its unit: below kMillisecondsFrom it is read as seconds, from
// there on as milliseconds, despite the parameter's name.
engine::DateTime SdkUtil::timeStamp2DateTime(std::int64_t secondsUTC) {
  const std::int64_t unitTicks = secondsUTC < kMillisecondsFrom
                                     ? engine::TimeSpan::kTicksPerSecond
                                     : engine::TimeSpan::kTicksPerMillisecond;
  // The calendar spans 0001-01-01 to 9999-12-31; keep the sum inside it (and inside 64 bits).
  const std::int64_t minUnits = -engine::DateTime::kUnixEpochTicks / unitTicks;
  // Dividing the limits by the unit lets the input be checked before it is multiplied, so the
  // product further down cannot overflow. For seconds the upper limit comes to 253402300799.
  const std::int64_t maxUnits = (kMaxTicks - engine::DateTime::kUnixEpochTicks) / unitTicks;
  if (secondsUTC < minUnits || secondsUTC > maxUnits) {
    engine::logWarning(fmt::format(
        "mysdk: timeStamp2DateTime value={} is outside the calendar, clamped", secondsUTC));
    return engine::DateTime(secondsUTC < minUnits ? 0 : kMaxTicks, engine::DateKind::Utc);
  }
  return engine::DateTime(engine::DateTime::kUnixEpochTicks + secondsUTC * unitTicks,
                          engine::DateKind::Utc);
}

engine::TimeSpan SdkUtil::MillisecondToTimeSpan(std::int64_t milliseconds) {
  return engine::TimeSpan::fromMilliseconds(milliseconds);
}

bool SdkUtil::isDevicesStrong() {
  return platform::android::DeviceProfile::current().memoryMB > kStrongMemoryMb;
}

// Judges by shape alone, in either orientation: 2048 x 1536 has a ratio of 1.33 and counts as a
// tablet, 1920 x 1080 has 1.78 and does not. A screen without a size yet counts as no tablet,
// which also avoids dividing by zero.
bool SdkUtil::isiPad() {
  const int shorter = std::min(engine::Screen::width(), engine::Screen::height());
  const int longer = std::max(engine::Screen::width(), engine::Screen::height());
  if (shorter <= 0) return false;
  return static_cast<float>(longer) / static_cast<float>(shorter) < kTabletMaxRatio;
}

float SdkUtil::ScreenDpi() {
  const float raw = engine::Screen::dpi();
  float dpi = raw;
  // Zero or less means no usable reading and takes the fallback. A reading up to 1 is scaled, so
  // 0.8 becomes 1.2, and anything above 1 is used unchanged.
  if (raw <= 0.0f) {
    dpi = kFallbackDpi;
  } else if (raw <= 1.0f) {
    dpi = raw * kLowDpiScale;
  }
  engine::logDebug(fmt::format("mysdk: Android dpi={}", raw));
  engine::logDebug(fmt::format("mysdk: screen dpi={}", dpi));
  return dpi;
}

float SdkUtil::getHeighBanner() {
  // Turns density-independent units into pixels, where one unit is one pixel at 160 dpi. At 320
  // dpi a phone gets 320 * 50 / 160 = 100 pixels and a tablet 180.
  return ScreenDpi() * (isiPad() ? kBannerDpTablet : kBannerDpPhone) / kBaselineDpi;
}

int SdkUtil::getAndroidBuildVersion() {
  // A positive verSdk takes precedence over asking Java. If the query throws, the result is verSdk
  // as it stands, so callers must expect 0 for an unknown version.
  if (verSdk > 0) return verSdk;
  try {
    return platform::android::JavaClass(platform::android::kBuildVersionClass)
        .getStatic<int>("SDK_INT");
  } catch (const platform::android::JavaException&) {
    return verSdk;
  }
}

// Counts local calendar days as from minus to, so the result is positive when from is the later
// one. Ten past midnight against ten to midnight the evening before gives 1, though only 20
// minutes lie between them.
int SdkUtil::SubDay(std::int64_t from, std::int64_t to) {
  const engine::DateTime dFrom = timeStamp2DateTime(from).toLocalTime();
  const engine::DateTime dTo = timeStamp2DateTime(to).toLocalTime();
  // Midnight to midnight, so a 29 February between the dates counts like any other day.
  return (dFrom.date() - dTo.date()).days();
}

int SdkUtil::SubDay(const engine::DateTime& from, const engine::DateTime& to) {
  std::int64_t difference = 0;
  if (from.kind() == to.kind()) {
    // Same kind: the kind bits of the serialised forms cancel out. Subtract unsigned so two
    // local forms (negative as signed) cannot overflow.
    difference = static_cast<std::int64_t>(static_cast<std::uint64_t>(from.toBinary()) -
                                           static_cast<std::uint64_t>(to.toBinary()));
  } else {
    // Different kinds would leave a kind bit in the difference, some million days; compare
    // the universal times instead.
    difference = from.toUniversalTime().ticks() - to.toUniversalTime().ticks();
  }
  // Counts full 24-hour spans, unlike the overload for raw stamps: 23 hours give 0 and 47 hours
  // give 1, even across midnight. The division cuts towards zero for negative differences too.
  return static_cast<int>(difference / engine::TimeSpan::kTicksPerDay);
}

std::string SdkUtil::int2TimeString(int seconds) {
  // Hours are not padded and may exceed 24: 3725 seconds gives "1:02:05" and 90000 gives
  // "25:00:00".
  return fmt::format("{0}:{1:02d}:{2:02d}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string SdkUtil::convertMoneyToString(std::int64_t value) {
  // The largest unit is tested first and the remainder is cut, not rounded: 1999999 gives "1M".
  // Thousands are shortened only from 10000, so 9999 stays in full, as do negative values.
  if (value >= 1000000000) return fmt::format("{}B", value / 1000000000);
  if (value >= 1000000) return fmt::format("{}M", value / 1000000);
  if (value >= 10000) return fmt::format("{}K", value / 1000);
  return fmt::format("{}", value);
}

std::string SdkUtil::converMoney(std::int64_t value) {
  return groupDigits(value);
}

std::string SdkUtil::formatNumber(int value) {
  return groupDigits(value);
}

std::string SdkUtil::converMoneyK(int value) {
  // From 1000 up the value is cut to whole thousands before grouping, so 1234567 gives "1.234".
  // The text carries no unit letter.
  return formatNumber(value >= 1000 ? value / 1000 : value);
}

std::string SdkUtil::getMoney(int value) {
  // The lower part is padded to three digits, so 1005 gives "1,005" and not "1,5". Zero and
  // negative amounts give an empty text.
  if (value >= 1000) return fmt::format("{},{:03d}", value / 1000, value % 1000);
  if (value >= 1) return fmt::format("{}", value);
  return "";
}

std::string SdkUtil::genPlayerName() {
  // A stored name wins. A generated one is returned without being stored here, so until something
  // saves a name, later calls can return different ones.
  std::string stored = kPlayerName.get();
  if (!stored.empty()) return stored;
  std::string name = "Player_";
  for (int i = 0; i < 2; ++i)
    name.push_back(static_cast<char>(engine::Random::range('a', 'z' + 1)));
  // Adds the last four digits of the clock's seconds: 1700001234567 milliseconds gives 1234.
  // Leading zeros are not kept, so the number can be shorter than four digits.
  name += fmt::format("{}", GameHelper::CurrentTimeMilisReal() / 1000 % 10000);
  return name;
}

// The SDK's verbose log is silent: what must show goes to the engine's debug log with
// "mysdk: ".
void SdkUtil::logd(std::string_view) {}
void SdkUtil::logW(std::string_view) {}
void SdkUtil::logE(std::string_view) {}

}  // namespace rodove::sdk
