/*
 * Tells whether an ad-unit id stands on a ladder or in a group of ladders, by exact string match;
 * empty lists give false.
 */
#include "sdk/ads/ads_ecpm.hpp"

#include <algorithm>

namespace rodove::sdk {

bool ListAdsECPM::isContain(const std::string& id) const {
  return std::any_of(list.begin(), list.end(), [&](const AdsECPM& e) { return e.adsid == id; });
}

bool ListAdsGroup::isContain(const std::string& id) const {
  return std::any_of(list.begin(), list.end(),
                     [&](const ListAdsECPM& ladder) { return ladder.isContain(id); });
}

}  // namespace rodove::sdk
