#include "sdk/core/game_res.hpp"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/saturating_add.hpp"
#include "engine/core/statics.hpp"
#include "engine/core/time.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/resource_reports.hpp"
#include "sdk/core/sdk_util.hpp"

namespace rodove::sdk {
namespace {

// The amount of a resource by its name ("game_res_gold" holds the coins).
const PrefsKeyFamily<int> kResAmount{"game_res_", 0};
// The level of a level type by its name ("game_res_lv_normal" holds the campaign level).
const PrefsKeyFamily<int> kLevel{"game_res_lv_", 1};
// The kLevel family would form this same key for a level named "cm"; that name must stay unused,
// since writing through it would bypass the lvCommon cache.
const PrefsKey<int> kLevelCommon{"game_res_lv_cm", 1};
// The single level of older versions, read once by the migration.
const PrefsKey<int> kLegacyLevel{"game_res_level", 1};

// These values must match the initial ones defined below. The -1 makes the next LevelCommon call
// read the store again.
void resetStatics() {
  GameRes::timeStartGame = 0;
  GameRes::timeEndGame = 0;
  GameRes::duarationPlayLv = 0.0f;
  GameRes::lvCommon = -1;
}

const bool kResetRegistered = engine::Statics::onReset(resetStatics);

// The names are part of the stored keys, so changing one cuts players off from the amount saved
// under it.
const char* nameOf(RES_type type) {
  switch (type) {
    case RES_type::GOLD:
      return "gold";
    case RES_type::CRYSTAL:
      return "crystal";
    case RES_type::HEART:
      return "heart";
  }
  return "";
}

const char* nameOf(Level_type type) {
  switch (type) {
    case Level_type::Common:
      return "common";
    case Level_type::Normal:
      return "normal";
  }
  return "";
}

bool doAddRes(const std::string& name, int value, const std::string& desUpdate, bool isLog,
              const GameRes::CbAddRes& cbAddRes) {
  // With 30 held and a value of -50, the callback gets (30, -20), the report says "sink" with
  // after = -20, 0 is stored and the result is false. The callback runs before the store is
  // written: it still reads the old amount there, and anything it writes to this resource is
  // overwritten.
  const int old = GameRes::getRes(name, 0);
  // Saturating keeps a large gain from wrapping to a negative number, which would be stored as 0
  // below.
  const int asked = engine::saturatingAdd(old, value);
  if (cbAddRes) cbAddRes(old, asked);
  if (isLog) {
    // A failing report must not cost the change itself (nor reach the caller of AddCoin).
    try {
      ResourceReports::Send({.level = GameRes::LevelCommon(),
                             .flowType = value >= 1 ? "source" : "sink",
                             .resource = name,
                             .amount = value,
                             .before = old,
                             .after = asked,
                             .description = desUpdate});
    } catch (const std::exception& e) {
      engine::logError(std::string("mysdk: ex=") + e.what());
    }
  }
  if (asked >= 0) {
    kResAmount.at(name).set(asked);
    return true;
  }
  kResAmount.at(name).set(0);
  return false;
}

// Waits until `delay` seconds of game time after `askedAt` (the scaled time of the call), so
// the wait for the dispatcher's next drain counts towards the delay.
engine::Routine delayedAddRes(std::string name, int value, std::string desUpdate, bool isLog,
                              double askedAt, float delay, GameRes::CbAddRes cbAddRes) {
  // The parameters are taken by value because the routine outlives the AddRes call. Asked at 10.0
  // with a delay of 2 and first run at 10.5, it waits 1.5 seconds.
  co_await engine::waitSeconds(askedAt + delay - engine::Time::time());
  // AddRes has long since returned true, so an exception can only be logged here and the result is
  // dropped. The old amount is read now, so changes made during the delay are kept.
  try {
    doAddRes(name, value, desUpdate, isLog, cbAddRes);
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ex=") + e.what());
  }
}

}  // namespace

std::int64_t GameRes::timeStartGame = 0;
std::int64_t GameRes::timeEndGame = 0;
float GameRes::duarationPlayLv = 0.0f;
int GameRes::lvCommon = -1;

int GameRes::LevelCommon() {
  // Once cached, the level is not read from the store again until a reset, so changes must go
  // through SetLevel.
  if (lvCommon >= 0) return lvCommon;
  lvCommon = kLevelCommon.get();
  return lvCommon;
}

int GameRes::GetLevel(Level_type type) {
  // Common must branch off before nameOf: the name "common" would lead to the separate key
  // "game_res_lv_common".
  if (type == Level_type::Common) return LevelCommon();
  return GetLevel(std::string(nameOf(type)));
}

int GameRes::GetLevel(const std::string& nameLevel) {
  if (nameLevel.empty()) return LevelCommon();
  return kLevel.at(nameLevel).get();
}

void GameRes::SetLevel(Level_type type, int lv) {
  if (type == Level_type::Common) {
    SetLevel(std::string(), lv);
    return;
  }
  SetLevel(std::string(nameOf(type)), lv);
}

void GameRes::SetLevel(const std::string& nameLevel, int lv) {
  if (nameLevel.empty()) {
    lvCommon = lv;
    kLevelCommon.set(lv);
    return;
  }
  kLevel.at(nameLevel).set(lv);
}

void GameRes::IncreaseLevel(Level_type type) {
  IncreaseLevel(type == Level_type::Common ? std::string() : std::string(nameOf(type)));
}

void GameRes::IncreaseLevel(const std::string& nameLevel) {
  // The common level counts every increase: from 1 and 1, raising Normal gives common 2 and normal
  // 2, then raising Common gives 3 and 2.
  SetLevel(std::string(), LevelCommon() + 1);
  if (!nameLevel.empty()) SetLevel(nameLevel, GetLevel(nameLevel) + 1);
}

void GameRes::startLevel() {
  timeStartGame = SdkUtil::CurrentTimeMilis();
  timeEndGame = 0;
  duarationPlayLv = 0.0f;
}

void GameRes::endLevel() {
  // Without a preceding startLevel the end time stays 0.
  timeEndGame = timeStartGame >= 1 ? SdkUtil::CurrentTimeMilis() : 0;
}

int GameRes::getRes(RES_type type, int defaultva) {
  return getRes(nameOf(type), defaultva);
}

int GameRes::getRes(const std::string& nameRes, int defaultva) {
  const PrefsKey<int> amount = kResAmount.at(nameRes);
  // A stored 0 differs from nothing stored, so a player who has spent everything is not granted
  // the default again. A change through AddRes also stores an amount, after which the default no
  // longer applies.
  if (const std::optional<int> stored = amount.stored()) return *stored;
  if (defaultva == 0) return 0;
  amount.set(defaultva);
  return defaultva;
}

bool GameRes::isAddRes(RES_type type, int value) {
  return isAddRes(nameOf(type), value);
}

bool GameRes::isAddRes(const std::string& nameRes, int value) {
  // The 64-bit sum cannot overflow, so a gain on top of a full int still counts as possible.
  return static_cast<std::int64_t>(getRes(nameRes, 0)) + value >= 0;
}

bool GameRes::AddRes(RES_type type, int value, const std::string& desUpdate, bool isLog,
                     float delayTime, CbAddRes cbAddRes) {
  return AddRes(std::string(nameOf(type)), value, desUpdate, isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(const std::string& nameRes, int value, const std::string& desUpdate,
                     bool isLog, float delayTime, CbAddRes cbAddRes) {
  if (delayTime > 0) {
    MainThreadDispatcher::Instance().Enqueue(delayedAddRes(
        nameRes, value, desUpdate, isLog, engine::Time::time(), delayTime, std::move(cbAddRes)));
    return true;
  }
  return doAddRes(nameRes, value, desUpdate, isLog, cbAddRes);
}

void GameRes::transLevelOld2New() {
  const int old = kLegacyLevel.get();
  // Running this again changes nothing: an old 12 against a Normal level of 5 stores 12, and then
  // 12 > 12 fails. The common level is left as it is.
  if (old > GetLevel(Level_type::Normal)) SetLevel(Level_type::Normal, old);
}

}  // namespace rodove::sdk
