#include "sdk/ads/networks/admob/ads_admob_my_android.hpp"

#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"

namespace rodove::plugin::Android {

std::shared_ptr<AdsAdmobMyAndroid> AdsAdmobMyAndroid::create() {
  auto proxy = std::make_shared<AdsAdmobMyAndroid>(Key{});
  buildPlugin(proxy);
  return proxy;
}

void AdsAdmobMyAndroid::setTestDevices(const std::string& testDevices) {
  guarded(
      "setTestDevices",
      [&] {
        adsAdmobMy->call("setTestDevices", testDevices);
        return true;
      },
      nullptr);
}

}  // namespace rodove::plugin::Android
