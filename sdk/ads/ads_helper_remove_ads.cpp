// AdsHelper: the remove-ads flags, the no-ads windows, the enable mask and the day counters.
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace rodove::sdk {
namespace {

namespace keys = ads_helper_keys;

constexpr int kRemoveAllButGift = 1;
constexpr int kRemoveWithGift = 2;
constexpr int kRemoveSubscription = 4;
// Minutes after setStartTimeNoAds during which no interstitial shows.
constexpr std::int64_t kNoAdsWindowMinutes = 240;
// Online-time requests after the first that a failed check makes, in real seconds apart.
constexpr int kMaxRemoveIntervalRetries = 3;
constexpr double kRemoveIntervalRetrySeconds = 60.0;
constexpr std::int64_t kMsPerMinute = 60000;

std::int64_t nowMinutes() {
  return GameHelper::CurrentTimeMilisReal() / kMsPerMinute;
}

}  // namespace

void AdsHelper::checkTotalShowGiftFull() {
  countFullShowOfDay = keys::kCountShowFull.stored().value_or(currConfig.fullTotalOfday);
  countGiftShowOfDay = keys::kCountShowGift.stored().value_or(currConfig.giftTotalOfday);
  const SDKManager* startUp = SDKManager::Instance();
  if (!startUp || !startUp->flagNewDay) return;
  engine::logDebug("mysdk: ads helper reset TotalShowGift");
  countFullShowOfDay = currConfig.fullTotalOfday;
  countGiftShowOfDay = currConfig.giftTotalOfday;
  keys::kCountShowFull.set(countFullShowOfDay);
  keys::kCountShowGift.set(countGiftShowOfDay);
  keys::kDayReturn.set(keys::kDayReturn.get() + 1);
}

void AdsHelper::subCountShowFull() {
  if (countFullShowOfDay <= 0) return;
  --countFullShowOfDay;
  keys::kCountShowFull.set(countFullShowOfDay);
}

void AdsHelper::subCountShowGift() {
  if (countGiftShowOfDay <= 0) return;
  --countGiftShowOfDay;
  keys::kCountShowGift.set(countGiftShowOfDay);
}

bool AdsHelper::isRemoveAds(int flagCheckGift) {
  const int flags = keys::kRemoveAds.get();
  if (flagCheckGift == 1) return (flags & (kRemoveWithGift | kRemoveSubscription)) != 0;
  return flags != 0;
}

void AdsHelper::setRemoveAds(int flag) {
  engine::logDebug("mysdk: ads helper setRemoveAds");
  keys::kRemoveAds.set(keys::kRemoveAds.get() | flag);
  if (GameHelper* platform = GameHelper::Instance()) platform->setRemoveAds4OpenAds(1);
  if (AdsHelper* facade = Instance()) {
    facade->hideBanner(0);
    facade->hideBannerCollapse();
    facade->hideBannerRect();
  }
}

void AdsHelper::resetAdsSub() {
  keys::kRemoveAds.set(keys::kRemoveAds.get() & (kRemoveAllButGift | kRemoveWithGift));
}

bool AdsHelper::isDisableAds(int flag) const {
  static constexpr int kFormatBits[] = {1, 2, 4};
  if (flag < 0 || flag > 2) return false;
  return (currConfig.maskAdsStatus & kFormatBits[flag]) == 0;
}

bool AdsHelper::isNoAdsTime() const {
  const std::int64_t start = keys::kStartNoAds.get();
  // A start that lies ahead (the clock was set back) keeps the window open, as it always has.
  if (nowMinutes() - start > kNoAdsWindowMinutes) return false;
  engine::logDebug("mysdk: ads helper isNoAdsTime true");
  return true;
}

void AdsHelper::setStartTimeNoAds() {
  keys::kStartNoAds.set(static_cast<int>(nowMinutes()));
}

void AdsHelper::onTimeOnline(bool ok, std::int64_t timeMs) {
  if (!ok) return;
  if (SDKManager* startUp = SDKManager::Instance()) {
    startUp->timeOnline = static_cast<int>(timeMs / kMsPerMinute);
    startUp->timeWhenGetOnline = static_cast<int>(nowMinutes());
  }
}

void AdsHelper::removeAdsWithTimeInterval(int hours, std::function<void(bool)> result) {
  requestTimeOnline([this, hours, result = std::move(result), alive = handleAs<AdsHelper>()](
                        bool ok, std::int64_t timeMs) {
    if (!alive) return;
    if (result) result(ok);
    if (!ok) return;
    onTimeOnline(ok, timeMs);
    keys::kRemoveInterval.set(hours * 60);
    keys::kRemoveIntervalBegin.set(static_cast<int>(timeMs / kMsPerMinute));
  });
}

void AdsHelper::checkRemoveAdsInterval() {
  if (keys::kRemoveInterval.get() <= 0) return;
  ++countTryCheckRemoveInterval;
  requestTimeOnline([this, alive = handleAs<AdsHelper>()](bool ok, std::int64_t timeMs) {
    if (!alive) return;
    if (ok) {
      onTimeOnline(ok, timeMs);
    } else if (countTryCheckRemoveInterval <= kMaxRemoveIntervalRetries) {
      startRoutine(retryCheckRemoveAdsInterval());
    }
  });
}

engine::Routine AdsHelper::retryCheckRemoveAdsInterval() {
  // Real time, as every wait of the facade.
  co_await engine::waitRealSeconds(kRemoveIntervalRetrySeconds);
  checkRemoveAdsInterval();
}

bool AdsHelper::isRemoveAdsInterval() const {
  const int interval = keys::kRemoveInterval.get();
  const SDKManager* startUp = SDKManager::Instance();
  if (interval <= 0 || !startUp || startUp->timeOnline <= 0 || cfStatusRemoveAdsInterval != 1) {
    return false;
  }
  // The online clock is advanced by the local minutes since it was read. In force while that
  // estimate is not later than the interval's end, the minute of the reading included; a
  // local clock now behind the reading tells nothing.
  const std::int64_t elapsed = nowMinutes() - startUp->timeWhenGetOnline;
  if (elapsed < 0) return false;
  const std::int64_t left =
      static_cast<std::int64_t>(interval) + keys::kRemoveIntervalBegin.get() - startUp->timeOnline;
  return elapsed <= left;
}

}  // namespace rodove::sdk
