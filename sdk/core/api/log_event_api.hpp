#pragma once

#include <string>

#include "sdk/core/api/ads_type_log.hpp"
#include "sdk/core/api/my_event_log.hpp"
#include "sdk/core/level_pass_status.hpp"

namespace Myapi {

// The client of the event-log server. Only the resource, ready-made, ad-show, login and level
// events are declared so far, and none is posted yet: the request building, the posting and the
// retry queue join with the HTTP layer.
class LogEventApi {
  struct Key {};

 public:
  // Created on first use. Main thread.
  static LogEventApi& Instance();
  // Only Instance() can make one.
  explicit LogEventApi(Key) {}

  // A resource change: `flowtype` is "source" for a gain and "sink" for a spend; `vaB` and
  // `vaA` are the amounts before and after.
  void logResource(int lv, const std::string& flowtype, const std::string& itemtype, int itemid,
                   const std::string& currency, int amount, int vaB, int vaA,
                   const std::string& des);
  // One event of any kind with a ready JSON body.
  void LogEvent(MyEventLog eventLog, const std::string& jsonData);
  // An interstitial or rewarded show at a placement.
  void LogAds(AdsTypeLog typeLog, const std::string& where);
  // The launch's login event, and the push of events kept from earlier launches.
  void logLogin();
  void pushMemLog();
  // A level start or end: `dua` is the play seconds.
  void logLevel(int lv, const std::string& gameMode, rodove::sdk::TypeDif dif,
                rodove::sdk::LevelPassStatus status, int dua, const std::string& where);
};

}  // namespace Myapi
