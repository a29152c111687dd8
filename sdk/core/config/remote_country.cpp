/*
 * Keeps the last reported country code in a function-local string that starts empty and is cleared
 * on a statics reset; callers get a copy, in the case it was reported.
 */
#include "sdk/core/config/remote_country.hpp"

#include <utility>

#include "engine/core/statics.hpp"
#include "sdk/core/game_helper.hpp"

namespace rodove::sdk {
namespace {

std::string& current() {
  static std::string code;
  static const bool registered = engine::Statics::onReset([] { code.clear(); });
  (void)registered;
  return code;
}

}  // namespace

std::string RemoteCountry::code() {
  return current();
}

void RemoteCountry::report(std::string countryCode) {
  current() = std::move(countryCode);
}

}  // namespace rodove::sdk
