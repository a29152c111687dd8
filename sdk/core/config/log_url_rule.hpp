#pragma once

#include <string_view>

namespace rodove::sdk {

// The event-log server receives device identifiers, so a base URL from remote configuration
// ("cf_url_mylog", stored as "mem_url_log") is taken only when it is https with a host, or
// http to a loopback address (a local server during development); the game-keys parser
// stores it through this rule and keeps the old value otherwise.
class LogUrlRule {
 public:
  static bool accepts(std::string_view url);
};

}  // namespace rodove::sdk
