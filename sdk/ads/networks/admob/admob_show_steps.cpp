#include "sdk/ads/networks/admob/admob_show_steps.hpp"

#include "sdk/ads/ads_base.hpp"
#include "sdk/ads/networks/admob/queued_answers.hpp"

namespace rodove::sdk::admob_steps {

using admob_answers::queueShow;

void fullShowed(AdsBase& a) {
  queueShow(a.cbFullShow, {AD_State::AD_SHOW});
}

void fullFailedToShow(AdsBase& a) {
  a.isFullLoading = a.isFullLoaded = false;
  queueShow(a.cbFullShow, {AD_State::AD_SHOW_FAIL});
  a.onFullClose();
}

void fullDismissed(AdsBase& a) {
  a.isFullLoading = a.isFullLoaded = false;
  queueShow(a.cbFullShow, {AD_State::AD_CLOSE});
  a.onFullClose();
  a.FullTryLoad = 0;
  a.cbFullShow = nullptr;
}

void giftShowed(AdsBase& a) {
  a.GiftTryLoad = 0;
  queueShow(a.cbGiftShow, {AD_State::AD_SHOW});
}

void giftFailedToShow(AdsBase& a) {
  a.isGiftLoading = a.isGiftLoaded = false;
  queueShow(a.cbGiftShow, {AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL});
  a.onGiftClose();
}

void giftDismissed(AdsBase& a) {
  a.isGiftLoading = a.isGiftLoaded = false;
  queueShow(a.cbGiftShow, {a.isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL,
                           AD_State::AD_CLOSE});
  a.onGiftClose();
  a.isRewardCom = false;
  a.GiftTryLoad = 0;
  a.cbGiftShow = nullptr;
}

}  // namespace rodove::sdk::admob_steps
