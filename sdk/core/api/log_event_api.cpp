/*
 * Hands out the one event-log client, whose logging methods accept their arguments and do nothing.
 */
#include "sdk/core/api/log_event_api.hpp"

#include <memory>

#include "engine/core/statics.hpp"

namespace Myapi {

LogEventApi& LogEventApi::Instance() {
  static std::unique_ptr<LogEventApi> instance;
  // The static initialiser registers the hook once, however often Instance() is called.
  static const bool registered = engine::Statics::onReset([] { instance.reset(); });
  (void)registered;
  // The hook destroys the client, so a reference obtained before a reset must not be used after
  // it; call Instance() again.
  if (!instance) instance = std::make_unique<LogEventApi>(Key{});
  return *instance;
}

void LogEventApi::logResource(int, const std::string&, const std::string&, int, const std::string&,
                              int, int, int, const std::string&) {}

void LogEventApi::LogEvent(MyEventLog, const std::string&) {}

void LogEventApi::LogAds(AdsTypeLog, const std::string&) {}

void LogEventApi::logLogin() {}

void LogEventApi::pushMemLog() {}

void LogEventApi::logLevel(int, const std::string&, rodove::sdk::TypeDif,
                           rodove::sdk::LevelPassStatus, int, const std::string&) {}

}  // namespace Myapi
