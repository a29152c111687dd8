#include "sdk/ads/networks/admob/ads_admob_my_low_bridge.hpp"

#include "sdk/ads/networks/admob/ads_admob_my_low_android.hpp"

namespace rodove::sdk {

std::shared_ptr<plugin::Android::AdsAdmobMyIF> AdsAdmobMyLowBridge::makeProxy() {
  return plugin::Android::AdsAdmobMyLowAndroid::create();
}

}  // namespace rodove::sdk
