// AdsHelper: interstitial and rewarded preloads.
#include "sdk/ads/ads_helper.hpp"

namespace rodove::sdk {

void AdsHelper::loadFull4ThisTurn(bool /*isSplash*/, int /*level*/, bool /*ischecknumover*/,
                                  AdCallBack cb) {
  if (cb) cb(AD_State::AD_LOAD_FAIL);
}

void AdsHelper::loadGift4ThisTurn(int /*lv*/, AdCallBack /*cb*/) {}

}  // namespace rodove::sdk
