#include "sdk/ads/ads_base.hpp"

#include <fmt/format.h>

#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {
namespace {

// Ids this short are placeholders of the configuration, never real ad units.
constexpr std::size_t kMaxIgnoredIdLength = 3;
constexpr float kReloadAfterCloseSeconds = 2.0f;

// "mem_df<adsType>_bn_id", "..._full_id", "..._gift_id": the ids remote configuration gave
// each network; a missing one reads as the scene's default id.
const PrefsKeyFamily<std::string> kDefaultIds{"mem_df", ""};

PrefsKey<std::string> bannerIdKey(int adsType) {
  return kDefaultIds.at(fmt::format("{}_bn_id", adsType));
}
PrefsKey<std::string> fullIdKey(int adsType) {
  return kDefaultIds.at(fmt::format("{}_full_id", adsType));
}
PrefsKey<std::string> giftIdKey(int adsType) {
  return kDefaultIds.at(fmt::format("{}_gift_id", adsType));
}

// Ids of up to three characters leave both the slot and the stored value alone: "abc" is ignored,
// "abcd" is taken.
void takeId(const std::string& adid, std::string& slot, const PrefsKey<std::string>& key) {
  if (adid.size() <= kMaxIgnoredIdLength) return;
  slot = adid;
  key.set(adid);
}

}  // namespace

AdsBase::AdsBase() = default;

void AdsBase::awake() {
  appId = android_app_id;
  // The banner, full and gift ids have stored overrides; the collapse banner and native ids come
  // straight from the scene.
  bannerId = bannerIdKey(adsType).stored().value_or(android_bn_id);
  bannerCollapseId = android_bncl_id;
  nativeId = android_native_id;
  fullId = fullIdKey(adsType).stored().value_or(android_full_id);
  giftId = giftIdKey(adsType).stored().value_or(android_gift_id);
  timeLoadBN = 0;
  timeLoadFull = 0;
  timeLoadGift = 0;
  isFullLoading = false;
  isFullLoaded = false;
  isGiftLoading = false;
  isGiftLoaded = false;
  isEnable = false;
  adsFullSubType = adsType;
  // Runs last, so the hook finds the ids and flags set and awake does not overwrite what it
  // changes.
  AdsAwake();
}

// Fallback for a network without this format: the callback and the return value both report
// failure, so a caller waiting on either gets an answer.
bool AdsBase::showCollapseBanner(const std::string& /*placement*/, int /*pos*/, int /*width*/,
                                 float /*dxCenter*/, AdCallBack cb) {
  if (cb) cb(AD_State::AD_LOAD_FAIL);
  return false;
}

bool AdsBase::showRectBanner(int /*pos*/, float /*width*/, float /*dxCenter*/, float /*dyVertical*/,
                             AdCallBack cb) {
  if (cb) cb(AD_State::AD_LOAD_FAIL);
  return false;
}

void AdsBase::setBannerId(const std::string& adid) {
  takeId(adid, bannerId, bannerIdKey(adsType));
}

void AdsBase::setFullId(const std::string& adid) {
  takeId(adid, fullId, fullIdKey(adsType));
}

void AdsBase::setGiftId(const std::string& adid) {
  takeId(adid, giftId, giftIdKey(adsType));
}

// Without a facade, or with its reload switch off, closing an ad queues nothing.
void AdsBase::onFullClose() {
  if (!advhelper || !advhelper->isFullLoadWhenClose) return;
  AdsHelperHooks* facade = advhelper;
  // The task captures the facade and its life token but not this adapter. The facade may be gone
  // when the delay ends, so the token is tested before the pointer is used.
  AdsProcessCB::Instance().Enqueue(
      [facade, alive = facade->lifeToken()] {
        if (alive.expired()) return;
        // The level is read when the task runs, so a change during the two-second delay counts.
        facade->loadFull4ThisTurn(false, facade->levelCurr4Full, false, nullptr);
      },
      kReloadAfterCloseSeconds);
}

// Works as onFullClose does, but follows the gift ad's own switch and level.
void AdsBase::onGiftClose() {
  if (!advhelper || !advhelper->isGiftLoadWhenClose) return;
  AdsHelperHooks* facade = advhelper;
  AdsProcessCB::Instance().Enqueue(
      [facade, alive = facade->lifeToken()] {
        if (alive.expired()) return;
        facade->loadGift4ThisTurn(facade->levelCurr4Gift, nullptr);
      },
      kReloadAfterCloseSeconds);
}

}  // namespace rodove::sdk
