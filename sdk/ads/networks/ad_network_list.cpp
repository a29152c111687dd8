#include "sdk/ads/networks/ad_network_list.hpp"

#include <algorithm>

#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_low.hpp"
#include "sdk/ads/networks/fb/ads_fb.hpp"
#include "sdk/ads/networks/ironsource/ads_iron.hpp"
#include "sdk/ads/networks/max/ads_max.hpp"
#include "sdk/ads/networks/mopub/ads_mo_pub.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target.hpp"
#include "sdk/ads/networks/topon/ads_topon_me.hpp"
#include "sdk/ads/networks/videonet/ads_video_net.hpp"
#include "sdk/ads/networks/yandex/ads_my_yandex.hpp"

namespace rodove::sdk {

const std::vector<AdNetworkEntry>& adNetworkList() {
  // A network without an adapter yet has no factory; its folder fills it.
  static const std::vector<AdNetworkEntry> list = {
      {AdsHelper::kAdmob, &AdsHelper::adsAdmobMy, &AdsAdmobMy::CreateInScene},
      {AdsHelper::kAdmobLow, &AdsHelper::adsAdmobMyLower, &AdsAdmobMyLow::CreateInScene},
      {AdsHelper::kFacebook, &AdsHelper::adsFb, &AdsFB::CreateInScene},
      {AdsHelper::kVideoNet, &AdsHelper::adsVideoNet, &AdsVideoNet::CreateInScene},
      {AdsHelper::kIron, &AdsHelper::adsIron, &AdsIron::create},
      {AdsHelper::kMax, &AdsHelper::adsApplovinMax, &AdsMax::CreateInScene},
      {AdsHelper::kMaxLow, &AdsHelper::adsApplovinMaxLow, &AdsMax::CreateLowInScene},
      {AdsHelper::kMopub, &AdsHelper::adsMopb, &AdsMoPub::CreateInScene},
      {AdsHelper::kMyTarget, &AdsHelper::adsMyTarget, &AdsMyTarget::create},
      {AdsHelper::kYandex, &AdsHelper::adsMyYandex, &AdsMyYandex::CreateInScene},
      {AdsHelper::kTopon, &AdsHelper::adsToponMe, &AdsToponMe::CreateInScene},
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
