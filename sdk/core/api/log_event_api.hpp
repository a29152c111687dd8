#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/core/api/ads_type_log.hpp"
#include "sdk/core/api/my_event_log.hpp"
#include "sdk/core/api/object_log.hpp"
#include "sdk/core/level_pass_status.hpp"

namespace Myapi {

// The client of the maker's event-log server. Each event is one form-encoded POST of its
// JSON body to "<base>/<kind>?gameid=..&deviceid=..&version=..&platform=..&country=..
// &createTime=.." through ApiManager; the server takes it when its answer holds
// `"status":1`. An event it does not take waits in the retry queue ("<data>/log.dat"),
// replayed one entry at a time from the head after each taken event and at each launch.
//
// - Query values are percent-encoded and body texts JSON-escaped, so no country, id or
//   `where` text can change the query or the body (plain values are sent byte for byte).
// - The base URL ("mem_url_log", else AppConfig::urlLogEvent) is used only when
//   LogUrlRule::accepts it; with neither, events are not sent and not queued.
// - One replay at a time: a replay started while another waits for its answer does nothing,
//   and the answer removes the entry it sent, so no head is posted twice.
// - The queue holds at most kMaxQueued entries; past that the oldest go first (never the one
//   being replayed).
// - Posts still unanswered when the application quits are kept in the queue file, so no
//   quit loses an event (the app waits a moment for them first).
// Main thread.
class LogEventApi {
  struct Key {};

 public:
  static constexpr std::size_t kMaxQueued = 2000;
  // The queue file under the persistent data path.
  static constexpr const char* kQueueFile = "log.dat";

  // Created on first use, loading the retry queue (readLog). Main thread.
  static LogEventApi& Instance();
  // The client when one was created; null otherwise (nothing is created or loaded).
  static LogEventApi* Existing();
  explicit LogEventApi(Key);

  std::string platform = "ANDROID";
  // The cap of listQueueLog.
  std::size_t maxQueued = kMaxQueued;
  // In file order; the head is replayed next.
  std::deque<ObjectLog> listQueueLog{};

  // The launch: {"country":..}.
  void logLogin();
  // A level start or end: `dua` is the play seconds, sent as a quoted number.
  void logLevel(int lv, const std::string& gameMode, rodove::sdk::TypeDif typeDif,
                rodove::sdk::LevelPassStatus passLevelStatus, int dua, const std::string& where);
  // A resource change: `flowtype` is "source" for a gain and "sink" for a spend; `vaB` and
  // `vaA` are the amounts before and after.
  void logResource(int lv, const std::string& flowtype, const std::string& itemtype, int itemid,
                   const std::string& currency, int amount, int vaB, int vaA,
                   const std::string& des);
  void logSessionMode(int lv, const std::string& mode, std::int64_t startTime, std::int64_t endTime,
                      std::int64_t duration);
  // An interstitial or rewarded show at a placement, with the running count of shows
  // ("gameResCountAds", from 1), which it raises.
  void LogAds(AdsTypeLog typeLog, const std::string& where);
  // One event of any kind with a ready JSON body.
  void LogEvent(MyEventLog eventLog, const std::string& jsonData);
  // Replays the head of the retry queue, and on success the next, one at a time.
  void pushMemLog();

  // The request URL of an event of `kind` now; "" when no accepted base URL is configured.
  std::string getbaseParam(MyEventLog kind) const;

  // Queues a failed new event; the file follows at the end of the frame (flushQueue), so the
  // failures that one frame brings cost one write.
  void saveLog(const std::string& url, const std::string& json);
  // Rewrites the queue file from listQueueLog, now.
  void saveListLog();
  // Rewrites the queue file when it lags behind listQueueLog. ApiManager calls it at the end
  // of each frame.
  void flushQueue();
  // Loads the queue file into listQueueLog (with the drop rule).
  void readLog();

  // Posts sent and not yet answered (new events and the replay).
  int postsInFlight() const;
  // From now on no replay starts (the application is quitting).
  void stopReplaying() { quitting_ = true; }
  // At quit: no further replay starts, and each new event still unanswered is queued, so it
  // is posted at a later launch. The replay in flight is in the queue already.
  void keepUnanswered();

 private:
  struct Unanswered {
    std::string url;
    std::string json;
  };

  void post(const std::string& url, const std::string& json, std::function<void(bool)> done);
  void onNewEventAnswered(std::uint64_t id, bool taken);
  void onReplayAnswered(std::uint64_t serial, bool taken);
  void addToQueue(ObjectLog entry);
  std::string queuePath() const;

  std::uint64_t lastSerial_ = 0;
  std::map<std::uint64_t, Unanswered> unanswered_;
  // The serial of the entry whose replay waits for its answer; 0 when none does.
  std::uint64_t replaying_ = 0;
  bool quitting_ = false;
  // listQueueLog holds entries the file does not have yet.
  bool queueDirty_ = false;
  bool noServerLogged_ = false;
  // Answers hold it weakly: one arriving for an earlier run's client finds nothing.
  std::shared_ptr<LogEventApi*> self_;
};

}  // namespace Myapi
