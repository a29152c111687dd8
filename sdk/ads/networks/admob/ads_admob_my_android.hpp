#pragma once

#include <memory>
#include <string>

#include "sdk/ads/networks/admob/admob_plugin_proxy.hpp"

namespace rodove::sdk {
class AdsAdmobMyBridge;
}

namespace rodove::plugin::Android {

// The normal tier's proxy of the AdMob plugin (see AdmobPluginProxy); its callbacks go to
// AdsAdmobMyBridge.
class AdsAdmobMyAndroid final : public AdmobPluginProxy<rodove::sdk::AdsAdmobMyBridge> {
  struct Key {};

 public:
  // The proxy with its plugin object. Throws platform::android::JavaException when the
  // plugin cannot be built. Main thread.
  static std::shared_ptr<AdsAdmobMyAndroid> create();
  explicit AdsAdmobMyAndroid(Key) : AdmobPluginProxy("AdsAdmobMyAndroid") {}

  // A list of AdMob test-device hashes; only this tier takes it.
  void setTestDevices(const std::string& testDevices);
};

}  // namespace rodove::plugin::Android
