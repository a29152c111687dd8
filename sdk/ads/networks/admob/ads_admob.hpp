#pragma once

#include <string>

namespace rodove::sdk {

// The legacy AdMob adapter, which serves native ads only. Only its native price-floor ladder,
// written by remote configuration, is here so far; the adapter joins with the network
// adapters.
class AdsAdmob {
 public:
  // "floor#floor#..." of the native ad; empty until configured.
  static std::string stepFloorECPMNative;
};

}  // namespace rodove::sdk
