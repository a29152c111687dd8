#pragma once

#include <string>

namespace rodove::sdk {

// The device's country code as remote configuration matches its per-country members: the
// one the platform facade heard from the phone (or stored from an earlier run), "" without a
// facade. Main thread.
class RemoteCountry {
 public:
  // Lower case; "" while no country is known (every member then applies).
  static std::string code();
};

}  // namespace rodove::sdk
