#pragma once

#include <memory>

#include "sdk/ads/networks/admob/admob_plugin_proxy.hpp"

namespace rodove::sdk {
class AdsAdmobMyLowBridge;
}

namespace rodove::plugin::Android {

// The low tier's proxy of the AdMob plugin (see AdmobPluginProxy): the same plugin class in
// an instance of its own, its callbacks going to AdsAdmobMyLowBridge; no test devices.
class AdsAdmobMyLowAndroid final : public AdmobPluginProxy<rodove::sdk::AdsAdmobMyLowBridge> {
  struct Key {};

 public:
  // The proxy with its plugin object. Throws platform::android::JavaException when the
  // plugin cannot be built. Main thread.
  static std::shared_ptr<AdsAdmobMyLowAndroid> create();
  explicit AdsAdmobMyLowAndroid(Key) : AdmobPluginProxy("AdsAdmobMyLowAndroid") {}
};

}  // namespace rodove::plugin::Android
