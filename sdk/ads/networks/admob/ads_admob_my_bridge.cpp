#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"

#include "sdk/ads/networks/admob/ads_admob_my_android.hpp"

namespace rodove::sdk {

std::shared_ptr<plugin::Android::AdsAdmobMyIF> AdsAdmobMyBridge::makeProxy() {
  return plugin::Android::AdsAdmobMyAndroid::create();
}

void AdsAdmobMyBridge::setTestDevices(const std::string& testDevices) {
  if (auto* proxy = dynamic_cast<plugin::Android::AdsAdmobMyAndroid*>(adsAdmobIF.get())) {
    proxy->setTestDevices(testDevices);
  }
}

}  // namespace rodove::sdk
