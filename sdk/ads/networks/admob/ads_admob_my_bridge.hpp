#pragma once

#include <memory>
#include <string>

#include "sdk/ads/networks/admob/admob_bridge.hpp"

namespace rodove::sdk {

// The normal tier's bridge between the AdMob adapter and its plugin instance (see
// AdmobBridge): a component of the object "AdsAdmobMyBridge".
class AdsAdmobMyBridge final : public AdmobBridge<AdsAdmobMyBridge> {
 public:
  static constexpr const char* kObjectName = "AdsAdmobMyBridge";

  // Builds the normal tier's proxy and its plugin object; throws what the interop throws.
  static std::shared_ptr<plugin::Android::AdsAdmobMyIF> makeProxy();

  // Only the normal tier's plugin takes test devices. Main thread.
  void setTestDevices(const std::string& testDevices);
};

}  // namespace rodove::sdk
