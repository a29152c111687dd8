#include "sdk/ads/networks/ad_network_list.hpp"

#include <algorithm>

#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "sdk/ads/networks/ironsource/ads_iron.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target.hpp"

namespace rodove::sdk {

const std::vector<AdNetworkEntry>& adNetworkList() {
  // A network without an adapter yet has no factory; its folder fills it.
  static const std::vector<AdNetworkEntry> list = {
      {AdsHelper::kAdmob, &AdsHelper::adsAdmobMy, &AdsAdmobMy::CreateInScene},
      {AdsHelper::kAdmobLow, &AdsHelper::adsAdmobMyLower, nullptr},
      {AdsHelper::kFacebook, &AdsHelper::adsFb, nullptr},
      {AdsHelper::kVideoNet, &AdsHelper::adsVideoNet, nullptr},
      {AdsHelper::kIron, &AdsHelper::adsIron, &AdsIron::create},
      {AdsHelper::kMax, &AdsHelper::adsApplovinMax, nullptr},
      {AdsHelper::kMaxLow, &AdsHelper::adsApplovinMaxLow, nullptr},
      {AdsHelper::kMopub, &AdsHelper::adsMopb, nullptr},
      {AdsHelper::kMyTarget, &AdsHelper::adsMyTarget, &AdsMyTarget::create},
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
