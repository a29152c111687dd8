#include "sdk/core/api/log_event_api.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "engine/net/percent_encoding.hpp"
#include "sdk/core/api/api_manager.hpp"
#include "sdk/core/api/event_log_body.hpp"
#include "sdk/core/api/log_queue_file.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/config/log_url_rule.hpp"
#include "sdk/core/game_res.hpp"
#include "sdk/core/identifier_mask.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace Myapi {
namespace {

using rodove::sdk::GameHelper;
using rodove::sdk::GameKeys;

const rodove::sdk::PrefsKey<int> kCountAds{"gameResCountAds", 1};

// An advertising id this short is none; the device id goes instead.
constexpr std::size_t kShortestAdsId = 3;
// What the server's answer holds when it takes an event ("status":10 holds it too).
constexpr std::string_view kTaken = "\"status\":1";

std::unique_ptr<LogEventApi>& slot() {
  static std::unique_ptr<LogEventApi> instance;
  static const bool registered = engine::Statics::onReset([] { instance.reset(); });
  (void)registered;
  return instance;
}

std::string_view kindName(MyEventLog kind) {
  switch (kind) {
    case MyEventLog::login:
      return "login";
    case MyEventLog::logLevel:
      return "logLevel";
    case MyEventLog::logResource:
      return "logResource";
    case MyEventLog::logSessionMode:
      return "logSessionMode";
    case MyEventLog::logAd:
      return "logAd";
    case MyEventLog::logDie:
      return "logDie";
    case MyEventLog::AdsMaxConversionData:
      return "AdsMaxConversionData";
  }
  return "login";
}

std::string_view statusName(rodove::sdk::LevelPassStatus status) {
  using S = rodove::sdk::LevelPassStatus;
  switch (status) {
    case S::Play:
      return "Play";
    case S::PlayRe:
      return "PlayRe";
    case S::PlayAgain:
      return "PlayAgain";
    case S::Win:
      return "Win";
    case S::WinAgain:
      return "WinAgain";
    case S::Lose:
      return "Lose";
    case S::LoseAgain:
      return "LoseAgain";
    case S::Skip:
      return "Skip";
    case S::End4Re:
      return "End4Re";
    case S::EndOther:
      return "EndOther";
  }
  return "Play";
}

std::string_view difficultyName(rodove::sdk::TypeDif dif) {
  switch (dif) {
    case rodove::sdk::TypeDif::Easy:
      return "Easy";
    case rodove::sdk::TypeDif::Normal:
      return "Normal";
    case rodove::sdk::TypeDif::Hard:
      return "Hard";
  }
  return "Easy";
}

std::string_view adTypeName(AdsTypeLog type) {
  return type == AdsTypeLog::Reward ? "Reward" : "Interstitial";
}

std::string countryCode() {
  const GameHelper* helper = GameHelper::Instance();
  return helper ? helper->countryCode : "";
}

std::string deviceId() {
  const GameHelper* helper = GameHelper::Instance();
  if (!helper) return "";
  return helper->AdsIdentify.size() >= kShortestAdsId ? helper->AdsIdentify : helper->deviceid;
}

// The base URL the events go to, or "" when none is accepted.
std::string baseUrl() {
  const std::string stored = GameKeys::kUrlLog.get();
  if (rodove::sdk::LogUrlRule::accepts(stored)) return stored;
  if (rodove::sdk::LogUrlRule::accepts(AppConfig::urlLogEvent)) return AppConfig::urlLogEvent;
  return "";
}

// The URL as the debug log may show it: the device's id masked outside a development build.
std::string loggable(const std::string& url) {
  std::string out = url;
  const std::string id = engine::percentEncoded(deviceId());
  if (id.empty()) return out;
  const std::string masked = rodove::sdk::maskIdentifier(id);
  for (auto at = out.find(id); at != std::string::npos; at = out.find(id, at + masked.size())) {
    out.replace(at, id.size(), masked);
  }
  return out;
}

}  // namespace

LogEventApi& LogEventApi::Instance() {
  std::unique_ptr<LogEventApi>& instance = slot();
  if (!instance) {
    instance = std::make_unique<LogEventApi>(Key{});
    instance->readLog();
  }
  return *instance;
}

LogEventApi* LogEventApi::Existing() {
  return slot().get();
}

LogEventApi::LogEventApi(Key) : self_(std::make_shared<LogEventApi*>(this)) {}

std::string LogEventApi::getbaseParam(MyEventLog kind) const {
  const std::string base = baseUrl();
  if (base.empty()) return "";
  return fmt::format("{}/{}?gameid={}&deviceid={}&version={}&platform={}&country={}&createTime={}",
                     base, kindName(kind), AppConfig::gameID, engine::percentEncoded(deviceId()),
                     AppConfig::verapp, engine::percentEncoded(platform),
                     engine::percentEncoded(countryCode()),
                     GameHelper::CurrentTimeMilisReal() / 1000);
}

void LogEventApi::logLogin() {
  LogEvent(MyEventLog::login, EventLogBody().text("country", countryCode()).close());
}

void LogEventApi::logLevel(int lv, const std::string& gameMode, rodove::sdk::TypeDif typeDif,
                           rodove::sdk::LevelPassStatus passLevelStatus, int dua,
                           const std::string& where) {
  LogEvent(MyEventLog::logLevel, EventLogBody()
                                     .number("level", lv)
                                     .text("mode", gameMode)
                                     .text("levelDifficulty", difficultyName(typeDif))
                                     .text("duration", std::to_string(dua))
                                     .text("passLevelStatus", statusName(passLevelStatus))
                                     .text("where", where)
                                     .close());
}

void LogEventApi::logResource(int lv, const std::string& flowtype, const std::string& itemtype,
                              int itemid, const std::string& currency, int amount, int vaB, int vaA,
                              const std::string& des) {
  LogEvent(MyEventLog::logResource, EventLogBody()
                                        .number("level", lv)
                                        .text("flowType", flowtype)
                                        .text("itemType", itemtype)
                                        .number("itemId", itemid)
                                        .text("currency", currency)
                                        .number("amount", amount)
                                        .number("valueBefore", vaB)
                                        .number("valueAfter", vaA)
                                        .text("dictionaryDetail", des)
                                        .close());
}

void LogEventApi::logSessionMode(int lv, const std::string& mode, std::int64_t startTime,
                                 std::int64_t endTime, std::int64_t duration) {
  LogEvent(MyEventLog::logSessionMode, EventLogBody()
                                           .number("level", lv)
                                           .text("mode", mode)
                                           .number("startTime", startTime)
                                           .number("endTime", endTime)
                                           .number("duration", duration)
                                           .close());
}

void LogEventApi::LogAds(AdsTypeLog typeLog, const std::string& where) {
  const int count = kCountAds.get();
  LogEvent(MyEventLog::logAd, EventLogBody()
                                  .number("level", rodove::sdk::GameRes::LevelCommon())
                                  .text("typeAd", adTypeName(typeLog))
                                  .text("where", where)
                                  .number("count", count)
                                  .close());
  kCountAds.set(count + 1);
}

void LogEventApi::LogEvent(MyEventLog eventLog, const std::string& jsonData) {
  const std::string url = getbaseParam(eventLog);
  if (GameKeys::kFlagLog.get() != 1) return;
  if (url.empty()) {
    if (!noServerLogged_) {
      noServerLogged_ = true;
      engine::logWarning("mysdk: LogEventApi has no accepted server address; events are dropped");
    }
    return;
  }
  const std::uint64_t id = ++lastSerial_;
  unanswered_.emplace(id, Unanswered{url, withoutRawLineBreaks(jsonData)});
  const Unanswered& sent = unanswered_.at(id);
  post(sent.url, sent.json, [this, id](bool taken) { onNewEventAnswered(id, taken); });
}

void LogEventApi::onNewEventAnswered(std::uint64_t id, bool taken) {
  auto it = unanswered_.find(id);
  if (it == unanswered_.end()) return;
  Unanswered event = std::move(it->second);
  unanswered_.erase(it);
  if (taken) {
    pushMemLog();
    return;
  }
  engine::logInfo("mysdk: LogEventApi not taken, queued: " + loggable(event.url));
  saveLog(event.url, event.json);
}

void LogEventApi::pushMemLog() {
  if (quitting_ || replaying_ != 0 || listQueueLog.empty()) return;
  ObjectLog& head = listQueueLog.front();
  ++head.tryCount;
  saveListLog();
  replaying_ = head.serial;
  const std::uint64_t serial = head.serial;
  post(head.url, head.jsonData, [this, serial](bool taken) { onReplayAnswered(serial, taken); });
}

void LogEventApi::onReplayAnswered(std::uint64_t serial, bool taken) {
  replaying_ = 0;
  if (!taken) return;
  const auto it = std::find_if(listQueueLog.begin(), listQueueLog.end(),
                               [serial](const ObjectLog& e) { return e.serial == serial; });
  if (it != listQueueLog.end()) {
    listQueueLog.erase(it);
    queueDirty_ = true;
  }
  // The next head's raised count goes to the file in the same write, before its post leaves.
  pushMemLog();
  flushQueue();
}

void LogEventApi::post(const std::string& url, const std::string& json,
                       std::function<void(bool)> done) {
  ApiManager* api = ApiManager::Instance();
  if (!api) {
    engine::logError("mysdk: LogEventApi has no ApiManager in the scene; the event waits");
    done(false);
    return;
  }
  std::weak_ptr<LogEventApi*> alive = self_;
  api->postRequest(url, json, [alive, done = std::move(done)](bool ok, const std::string& text) {
    if (alive.expired()) return;
    done(ok && text.find(kTaken) != std::string::npos);
  });
}

void LogEventApi::saveLog(const std::string& url, const std::string& json) {
  addToQueue(ObjectLog{GameHelper::CurrentTimeMilisReal(), url, json, 0, 0});
  queueDirty_ = true;
  // Without the manager no frame's end writes it.
  if (!ApiManager::Instance()) flushQueue();
}

void LogEventApi::flushQueue() {
  if (queueDirty_) saveListLog();
}

void LogEventApi::addToQueue(ObjectLog entry) {
  entry.serial = ++lastSerial_;
  listQueueLog.push_back(std::move(entry));
  std::size_t dropped = 0;
  for (auto it = listQueueLog.begin(); listQueueLog.size() > maxQueued;) {
    if (it->serial == replaying_) {
      ++it;
      continue;
    }
    it = listQueueLog.erase(it);
    ++dropped;
  }
  if (dropped > 0) {
    engine::logWarning(fmt::format(
        "mysdk: LogEventApi queue full ({} events): the oldest {} dropped", maxQueued, dropped));
  }
}

void LogEventApi::saveListLog() {
  queueDirty_ = false;
  try {
    LogQueueFile::write(queuePath(), listQueueLog);
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ex=") + e.what());
  }
}

void LogEventApi::readLog() {
  try {
    const std::string path = queuePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    listQueueLog.clear();
    std::size_t refused = 0;
    for (ObjectLog& entry : LogQueueFile::read(path, GameHelper::CurrentTimeMilisReal())) {
      // An edited or foreign file must not send the device's ids to a server no build accepts.
      if (!rodove::sdk::LogUrlRule::accepts(entry.url)) {
        ++refused;
        continue;
      }
      entry.serial = ++lastSerial_;
      listQueueLog.push_back(std::move(entry));
    }
    if (refused > 0) {
      engine::logWarning(fmt::format(
          "mysdk: LogEventApi queue: {} events to an address not accepted are dropped", refused));
      queueDirty_ = true;
    }
  } catch (const std::exception& e) {
    engine::logError(std::string("mysdk: ex=") + e.what());
  }
}

int LogEventApi::postsInFlight() const {
  return static_cast<int>(unanswered_.size()) + (replaying_ != 0 ? 1 : 0);
}

void LogEventApi::keepUnanswered() {
  quitting_ = true;
  if (unanswered_.empty()) {
    flushQueue();
    return;
  }
  for (auto& [id, event] : unanswered_) {
    addToQueue(ObjectLog{GameHelper::CurrentTimeMilisReal(), event.url, event.json, 0, 0});
  }
  unanswered_.clear();
  queueDirty_ = true;
  flushQueue();
}

std::string LogEventApi::queuePath() const {
  return (engine::Engine::current().dataPath() / kQueueFile).string();
}

}  // namespace Myapi
