/*
 * Looks up the facade again on each call and returns its current adapter, so callers must check
 * each result for null.
 */
#include "sdk/core/config/default_id_adapters.hpp"

#include "sdk/ads/ads_helper.hpp"

namespace rodove::sdk {

AdsBase* DefaultIdAdapters::admob() {
  AdsHelper* facade = AdsHelper::Instance();
  return facade ? facade->adsAdmobMy : nullptr;
}

AdsBase* DefaultIdAdapters::max() {
  AdsHelper* facade = AdsHelper::Instance();
  return facade ? facade->adsApplovinMax : nullptr;
}

AdsBase* DefaultIdAdapters::iron() {
  AdsHelper* facade = AdsHelper::Instance();
  return facade ? facade->adsIron : nullptr;
}

}  // namespace rodove::sdk
