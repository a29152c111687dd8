#include "sdk/ads/networks/ad_network_list.hpp"

#include <algorithm>

namespace rodove::sdk {

const std::vector<AdNetworkEntry>& adNetworkList() {
  // No network has its adapter yet: each one's folder fills its factory.
  static const std::vector<AdNetworkEntry> list = {
      {AdsHelper::kAdmob, &AdsHelper::adsAdmobMy, nullptr},
      {AdsHelper::kAdmobLow, &AdsHelper::adsAdmobMyLower, nullptr},
      {AdsHelper::kFacebook, &AdsHelper::adsFb, nullptr},
      {AdsHelper::kVideoNet, &AdsHelper::adsVideoNet, nullptr},
      {AdsHelper::kIron, &AdsHelper::adsIron, nullptr},
      {AdsHelper::kMax, &AdsHelper::adsApplovinMax, nullptr},
      {AdsHelper::kMaxLow, &AdsHelper::adsApplovinMaxLow, nullptr},
      {AdsHelper::kMopub, &AdsHelper::adsMopb, nullptr},
      {AdsHelper::kMyTarget, &AdsHelper::adsMyTarget, nullptr},
      {AdsHelper::kYandex, &AdsHelper::adsMyYandex, nullptr},
      {AdsHelper::kTopon, &AdsHelper::adsToponMe, nullptr},
  };
  return list;
}

const AdNetworkEntry* adNetworkOf(int type) {
  const auto& list = adNetworkList();
  const auto found = std::find_if(list.begin(), list.end(),
                                  [type](const AdNetworkEntry& e) { return e.type == type; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace rodove::sdk
