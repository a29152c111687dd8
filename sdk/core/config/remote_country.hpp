#pragma once

#include <string>

namespace rodove::sdk {

// The device's country code as remote configuration matches its per-country members: the
// platform facade's while it exists, else the last one reported here ("" at start-up), so
// the parse can be driven without the device layer. Main thread.
class RemoteCountry {
 public:
  // Lower case; "" while no country is known (every member then applies).
  static std::string code();
  static void report(std::string countryCode);
};

}  // namespace rodove::sdk
