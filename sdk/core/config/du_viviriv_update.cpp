// The update object of remote configuration and the update check that opens the update
// popup.
#include <fmt/format.h>

#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/config/remote_json.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/json/json_decoder.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace rodove::sdk {
namespace {

using IntKey = PrefsKey<int>;
using TextKey = PrefsKey<std::string>;

// 0 none, 1 an optional update shown once, any other a forced one shown at every check.
const IntKey kStatus{"update_status", 0};
// The last version that must update: an installed version up to it is asked to update.
const IntKey kVersion{"update_ver", AppConfig::verapp};
// Days after the first check before the popup may open.
const IntKey kDay{"update_day_cf", 0};
const TextKey kGameId{"update_gameid", AppConfig::appid};
const TextKey kTitle{"update_title", ""};
const TextKey kDes{"update_des", ""};
const TextKey kLink{"update_link", ""};
// 10 (this build's version) once an optional update was shown for it.
const IntKey kVersionShown{"update_ver_show", 0};
// Local time in minutes of that show.
const IntKey kShownAtMinutes{"update_memtime_show", 0};
// The day number of the first check.
const IntKey kDayInstall{"update_day_install", -1};

constexpr int kOptional = 1;
// An optional update that was shown waits 30 hours before it shows again.
constexpr std::int64_t kOptionalPauseMinutes = 1800;
constexpr std::size_t kMinGameIdLength = 4;
constexpr std::size_t kMinLinkLength = 11;
constexpr std::int64_t kMillisecondsPerMinute = 60000;

const MyJson::JsonValue& required(const MyJson::JsonMap& update, std::string_view name) {
  const MyJson::JsonValue* value = update.find(name);
  if (!value) {
    throw std::runtime_error("cf_game_update_android: \"" + std::string(name) + "\" is missing");
  }
  return *value;
}

std::string textOr(const MyJson::JsonMap& update, std::string_view name, std::string fallback) {
  const MyJson::JsonValue* value = update.find(name);
  return value ? RemoteJson::toText(*value, name) : fallback;
}

// Years of 365 days, kept as the update check has always counted: a leap year's last day
// meets the next year's first, which at worst shortens one wait by a day.
int dayNumber(const engine::DateTime& local) {
  return local.year() * 365 + local.dayOfYear();
}

int nowMinutes() {
  return static_cast<int>(GameHelper::CurrentTimeMilisReal() / kMillisecondsPerMinute);
}

}  // namespace

void DUViviriv::parserUpdateGame() {
  const std::optional<MyJson::JsonValue> section = RemoteJson::section("cf_game_update_android");
  if (!section) return;
  const MyJson::JsonMap& update = section->asMap();
  const int status = RemoteJson::toInt(required(update, "status"), "status");
  const int version = RemoteJson::toInt(required(update, "version"), "version");
  const MyJson::JsonValue* day = update.find("day");
  const int days = day ? RemoteJson::toInt(*day, "day") : 0;
  const std::string gameid = textOr(update, "gameid", AppConfig::appid);
  const std::string title = textOr(update, "title", "");
  const std::string des = textOr(update, "des", "");
  const std::string link = textOr(update, "link", "");
  kStatus.set(status);
  kVersion.set(version);
  kDay.set(days);
  kGameId.set(gameid);
  kTitle.set(title);
  kDes.set(des);
  kLink.set(link);
  checkUpdate();
}

void DUViviriv::checkUpdate() {
  const int verup = kVersion.get();
  const int status = kStatus.get();
  const int day = kDay.get();
  const std::string gameid = kGameId.get();
  const std::string link = kLink.get();
  const int vershow = kVersionShown.get();
  const int dayInstall = kDayInstall.get();

  const int today = dayNumber(engine::DateTime::now());
  int days = 0;
  if (dayInstall < 0) {
    kDayInstall.set(today);
  } else {
    days = today - dayInstall;
  }
  // The remote version is the last one that must update, so an equal one shows too.
  if (verup < AppConfig::verapp || days < day) return;
  if (status == 0) return;
  if (status == kOptional && vershow >= AppConfig::verapp &&
      nowMinutes() - kShownAtMinutes.get() <= kOptionalPauseMinutes) {
    return;
  }
  if (gameid.size() < kMinGameIdLength && link.size() < kMinLinkLength) return;
  SDKManager* manager = SDKManager::Instance();
  if (!manager) {
    engine::logDebug("mysdk: checkUpdate finds no SDKManager to show the update");
    return;
  }
  engine::logInfo(fmt::format("mysdk: checkUpdate show verup={0} status={1}", verup, status));
  manager->showUpdate(verup, status, gameid, link, kTitle.get(), kDes.get());
  if (status == kOptional) {
    kStatus.set(0);
    kVersionShown.set(AppConfig::verapp);
    kShownAtMinutes.set(nowMinutes());
  }
}

}  // namespace rodove::sdk
