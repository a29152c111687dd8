#include "sdk/ads/object_ads_cf.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.hpp"
#include "sdk/ads/object_ads_cf_keys.hpp"
#include "sdk/core/app_config.hpp"

namespace keys = object_ads_cf_keys;

namespace {

// The steps a rotation falls back to when its stored step gives no network at all.
constexpr const char* kFallbackStepBanner = AppConfig::defaultStepBanner;
constexpr const char* kFallbackStepFull = AppConfig::defaultStepFull;
constexpr const char* kFallbackStepGift = AppConfig::defaultStepGift;

}  // namespace

ObjectAdsCf::ObjectAdsCf(std::string code) : countrycode(std::move(code)) {}

// 90 gives 90000, while 3000000 would give 3000000000 and is held at 2147483647.
int ObjectAdsCf::secondsToMillis(std::int64_t seconds) {
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
  // The first clamp keeps the multiplication inside 64 bits, where overflow would be undefined;
  // the second makes the narrowing to int exact.
  const std::int64_t ms = std::clamp(seconds, -kLimit, kLimit) * 1000;
  return static_cast<int>(std::clamp<std::int64_t>(ms, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The step lists are not cleared first, so on a second load an empty stored text leaves the list
// from the earlier one. The intervals and special conditions are cleared by their own parsers.
void ObjectAdsCf::loadFromPrefs() {
  maskAdsStatus = keys::kMaskAdsStatus.get();
  stepShowBanner = keys::kStepShowBanner.get();
  timeReloadBanner = keys::kTimeReloadBanner.get();
  timeChangeCl2Banner = keys::kTimeChangeCl2Banner.get();
  timeAutoReloadBanner = keys::kTimeAutoReloadBanner.get();
  timeAutoReloadBannerCl = keys::kTimeAutoReloadBannerCl.get();
  typeAutoReloadBannerCl = keys::kTypeAutoReloadBannerCl.get();
  // The native step has no text field, so a local carries it to parseLists.
  const std::string nativeStep = keys::kNativeStepShow.get();
  fullTotalOfday = keys::kFullTotalOfday.get();
  fullLevelStart = keys::kFullLevelStart.get();
  fullSessionStart = keys::kFullSessionStart.get();
  full2LevelStart = keys::kFull2LevelStart.get();
  // The one value here whose unit changes: a stored 45 becomes 45000.
  fullTimeStart = secondsToMillis(keys::kFullTimeStart.get());
  fullDefaultNumover = keys::kFullDefaultNumover.get();
  full2Numover = keys::kFull2Numover.get();
  intervalnumoverfull = keys::kIntervalnumoverfull.get();
  fullDeltatime = keys::kFullDeltatime.get();
  full2Deltatime = keys::kFull2Deltatime.get();
  typeLoadStart = keys::kTypeLoadStart.get();
  fullShowPlaying = keys::kFullShowPlaying.get();
  isLoadMaxLow = keys::kIsLoadMaxLow.get();
  stepShowFull = keys::kStepShowFull.get();
  stepShowFull2 = keys::kStepShowFull2.get();
  excluseFullrunning = keys::kExcluseFullrunning.get();
  giftTotalOfday = keys::kGiftTotalOfday.get();
  giftDeltatime = keys::kGiftDeltatime.get();
  stepShowGift = keys::kStepShowGift.get();
  OpenAdShowtype = keys::kOpenAdShowtype.get();
  OpenAdShowat = keys::kOpenAdShowat.get();
  OpenAdIsShowFirstOpen = keys::kOpenAdIsShowFirstOpen.get();
  OpenAdDelTimeOpen = keys::kOpenAdDelTimeOpen.get();
  OpenadLvshow = keys::kOpenadLvshow.get();
  OpenAdTimeWaitShowFirst = keys::kOpenAdTimeWaitShowFirst.get();
  typeMyopenAd = keys::kTypeMyopenAd.get();
  stepFloorGrECPMBanner = keys::kStepFloorGrECPMBanner.get();
  stepFloorGrECPMBannerCollapse = keys::kStepFloorGrECPMBannerCollapse.get();
  stepFloorGrECPMBannerRect = keys::kStepFloorGrECPMBannerRect.get();
  idxHighPriorityBanner = keys::kIdxHighPriorityBanner.get();
  stepFloorECPMFull = keys::kStepFloorECPMFull.get();
  idxHighPriorityFull = keys::kIdxHighPriorityFull.get();
  stepFloorECPMGift = keys::kStepFloorECPMGift.get();
  idxHighPriorityGift = keys::kIdxHighPriorityGift.get();
  mytargetStepFloorECPMBanner = keys::kMytargetStepFloorECPMBanner.get();
  mytargetStepFloorECPMFull = keys::kMytargetStepFloorECPMFull.get();
  mytargetStepFloorECPMGift = keys::kMytargetStepFloorECPMGift.get();
  yandexStepFloorECPMBanner = keys::kYandexStepFloorECPMBanner.get();
  yandexStepFloorECPMFull = keys::kYandexStepFloorECPMFull.get();
  yandexStepFloorECPMGift = keys::kYandexStepFloorECPMGift.get();
  specialType = keys::kSpecialType.get();
  specialData = keys::kSpecialData.get();
  // The parsers read only what was loaded above, so parsing after the reads gives what
  // parsing between them would.
  parseLists(nativeStep);
}

void ObjectAdsCf::coppyFromOther(const ObjectAdsCf& other) {
  engine::logDebug("mysdk: object ads coppy " + other.countrycode + " to " + countrycode);
  // The assignment below overwrites every field, so this object's own code is set aside first; the
  // log line comes earlier because the move empties countrycode.
  std::string code = std::move(countrycode);
  *this = other;
  // Must be restored before parsing, as the step parser depends on it: with statusLogicIron at 1,
  // "cir:8#re:0" stays as it is for other codes but becomes "cir:3#re:0,8" for "ru". Lists copied
  // from another region could therefore be wrong here.
  countrycode = std::move(code);
  // The native step comes from the store, since `other` keeps only its parsed list; a stored text
  // that is not empty replaces the copied list.
  parseLists(keys::kNativeStepShow.get());
}

void ObjectAdsCf::parseLists(const std::string& nativeStep) {
  parSerStepBN(stepShowBanner);
  // Both lists must be empty for the fallback, so a step with only a "re:" part stands on its own.
  if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parSerStepBN(kFallbackStepBanner);
  parSerStepNative(nativeStep);
  parserIntervalnumoverfull(intervalnumoverfull);
  parSerStepFull(stepShowFull);
  // This list has no fallback: an empty text leaves it as it was.
  parSerStepFull2(stepShowFull2);
  if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parSerStepFull(kFallbackStepFull);
  parSerExcluseFull(excluseFullrunning);
  parSerStepGift(stepShowGift);
  if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parSerStepGift(kFallbackStepGift);
  parSerSpecialStep();
}

// The native step is not written, as no field holds its text. The last three calls write the
// banner, interstitial and rewarded groups, which can also be saved alone.
void ObjectAdsCf::saveAllConfig() {
  keys::kMaskAdsStatus.set(maskAdsStatus);
  keys::kOpenAdShowtype.set(OpenAdShowtype);
  keys::kOpenAdShowat.set(OpenAdShowat);
  keys::kOpenAdIsShowFirstOpen.set(OpenAdIsShowFirstOpen);
  keys::kOpenAdDelTimeOpen.set(OpenAdDelTimeOpen);
  keys::kOpenadLvshow.set(OpenadLvshow);
  keys::kOpenAdTimeWaitShowFirst.set(OpenAdTimeWaitShowFirst);
  keys::kTypeMyopenAd.set(typeMyopenAd);
  keys::kVerShowBanner.set(verShowBanner);
  keys::kStepFloorGrECPMBanner.set(stepFloorGrECPMBanner);
  keys::kStepFloorGrECPMBannerCollapse.set(stepFloorGrECPMBannerCollapse);
  keys::kStepFloorGrECPMBannerRect.set(stepFloorGrECPMBannerRect);
  keys::kIdxHighPriorityBanner.set(idxHighPriorityBanner);
  keys::kStepFloorECPMFull.set(stepFloorECPMFull);
  keys::kIdxHighPriorityFull.set(idxHighPriorityFull);
  keys::kStepFloorECPMGift.set(stepFloorECPMGift);
  keys::kIdxHighPriorityGift.set(idxHighPriorityGift);
  keys::kMytargetStepFloorECPMBanner.set(mytargetStepFloorECPMBanner);
  keys::kMytargetStepFloorECPMFull.set(mytargetStepFloorECPMFull);
  keys::kMytargetStepFloorECPMGift.set(mytargetStepFloorECPMGift);
  keys::kYandexStepFloorECPMBanner.set(yandexStepFloorECPMBanner);
  keys::kYandexStepFloorECPMFull.set(yandexStepFloorECPMFull);
  keys::kYandexStepFloorECPMGift.set(yandexStepFloorECPMGift);
  keys::kSpecialType.set(specialType);
  keys::kSpecialData.set(specialData);
  saveBNConfig();
  saveFullConfig();
  saveGiftConfig();
}

void ObjectAdsCf::saveBNConfig() {
  keys::kStepShowBanner.set(stepShowBanner);
  keys::kTimeReloadBanner.set(timeReloadBanner);
  keys::kTimeChangeCl2Banner.set(timeChangeCl2Banner);
  keys::kTimeAutoReloadBanner.set(timeAutoReloadBanner);
  keys::kTimeAutoReloadBannerCl.set(timeAutoReloadBannerCl);
  keys::kTypeAutoReloadBannerCl.set(typeAutoReloadBannerCl);
}

void ObjectAdsCf::saveFullConfig() {
  keys::kFullTotalOfday.set(fullTotalOfday);
  keys::kFullLevelStart.set(fullLevelStart);
  keys::kFullSessionStart.set(fullSessionStart);
  keys::kFull2LevelStart.set(full2LevelStart);
  // Undoes the conversion of the load. The division drops part seconds, so 1500 is stored as 1 and
  // loads as 1000.
  keys::kFullTimeStart.set(fullTimeStart / 1000);
  keys::kFullDefaultNumover.set(fullDefaultNumover);
  keys::kFull2Numover.set(full2Numover);
  keys::kFullShowPlaying.set(fullShowPlaying);
  // Written from the list, not from intervalnumoverfull: "1,10,3;5,5,2" is stored as "1,10,3". A
  // new text that was not parsed before the save is lost.
  keys::kIntervalnumoverfull.set(listIntervaltoString());
  keys::kFullDeltatime.set(fullDeltatime);
  keys::kFull2Deltatime.set(full2Deltatime);
  keys::kTypeLoadStart.set(typeLoadStart);
  keys::kIsLoadMaxLow.set(isLoadMaxLow);
  // The text is stored as received, so neither a fallback step nor the "ru" rewrite reaches the
  // store.
  keys::kStepShowFull.set(stepShowFull);
  keys::kStepShowFull2.set(stepShowFull2);
  keys::kExcluseFullrunning.set(excluseFullrunning);
}

void ObjectAdsCf::saveGiftConfig() {
  keys::kGiftTotalOfday.set(giftTotalOfday);
  keys::kGiftDeltatime.set(giftDeltatime);
  keys::kStepShowGift.set(stepShowGift);
}

// Two intervals give "1,10,3;11,20,2", which parserIntervalnumoverfull reads back to the same
// list.
std::string ObjectAdsCf::listIntervaltoString() const {
  std::string text;
  for (const IntervalLevelShowfull& interval : listIntervalShow) {
    // The separator goes before each interval but the first; a trailing one would add an empty
    // part on reading.
    if (!text.empty()) text += ';';
    text += std::to_string(interval.startlevel) + ',' + std::to_string(interval.endLevel) + ',' +
            std::to_string(interval.deltal4Show);
  }
  return text;
}
