#pragma once

#include <string>

namespace rodove::sdk {

// The device's country code as remote configuration matches its per-country members. The
// platform facade's country joins here with the device layer; until then it is whatever was
// last reported through report(), "" at start-up. Main thread.
class RemoteCountry {
 public:
  // Lower case; "" while no country is known (every member then applies).
  static std::string code();
  static void report(std::string countryCode);
};

}  // namespace rodove::sdk
