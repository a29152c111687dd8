#include "sdk/core/config/remote_country.hpp"

#include "sdk/core/platform/game_helper.hpp"

namespace rodove::sdk {

std::string RemoteCountry::code() {
  const GameHelper* platform = GameHelper::Instance();
  return platform ? platform->countryCode : std::string();
}

}  // namespace rodove::sdk
