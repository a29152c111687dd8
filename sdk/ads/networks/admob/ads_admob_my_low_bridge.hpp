#pragma once

#include <memory>

#include "sdk/ads/networks/admob/admob_bridge.hpp"

namespace rodove::sdk {

// The low tier's bridge (see AdmobBridge): a component of the object "AdsAdmobMyLowBridge",
// over the plugin's second instance, with no test devices.
class AdsAdmobMyLowBridge final : public AdmobBridge<AdsAdmobMyLowBridge> {
 public:
  static constexpr const char* kObjectName = "AdsAdmobMyLowBridge";

  // Builds the low tier's proxy and its plugin object; throws what the interop throws.
  static std::shared_ptr<plugin::Android::AdsAdmobMyIF> makeProxy();
};

}  // namespace rodove::sdk
