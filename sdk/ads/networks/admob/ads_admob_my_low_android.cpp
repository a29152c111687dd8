#include "sdk/ads/networks/admob/ads_admob_my_low_android.hpp"

#include "sdk/ads/networks/admob/ads_admob_my_low_bridge.hpp"

namespace rodove::plugin::Android {

std::shared_ptr<AdsAdmobMyLowAndroid> AdsAdmobMyLowAndroid::create() {
  auto proxy = std::make_shared<AdsAdmobMyLowAndroid>(Key{});
  buildPlugin(proxy);
  return proxy;
}

}  // namespace rodove::plugin::Android
