#include "sdk/ads/networks/myadsopen/my_ads_open_android.hpp"

#include "sdk/ads/networks/myadsopen/my_ads_open_bridge.hpp"

namespace rodove::plugin::Android {

using rodove::sdk::MyAdsOpenBridge;

void MyAdsOpenAndroid::onLoaded() {
  if (auto* bridge = MyAdsOpenBridge::Instance()) bridge->CBLoaded();
}

void MyAdsOpenAndroid::onLoadFail(const std::string& err) {
  if (auto* bridge = MyAdsOpenBridge::Instance()) bridge->CBLoadFail(err);
}

void MyAdsOpenAndroid::onStart() {
  if (auto* bridge = MyAdsOpenBridge::Instance()) bridge->CBOpen();
}

void MyAdsOpenAndroid::onClose() {
  if (auto* bridge = MyAdsOpenBridge::Instance()) bridge->CBClose();
}

}  // namespace rodove::plugin::Android
