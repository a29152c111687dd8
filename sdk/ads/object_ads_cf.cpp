#include "sdk/ads/object_ads_cf.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.hpp"
#include "sdk/ads/object_ads_cf_keys.hpp"
#include "sdk/core/prefs_base.hpp"

namespace keys = object_ads_cf_keys;
using rodove::sdk::PrefsBase;

namespace {

// The steps a rotation falls back to when its stored step gives no network at all.
constexpr const char* kFallbackStepBanner = "cir:3#re:0";
constexpr const char* kFallbackStepFull = "cir:3#re:0,10";
constexpr const char* kFallbackStepGift = "cir:3#re:0";

int load(const keys::IntKey& k) {
  return PrefsBase::Instance().getInt(k.key, k.def);
}
std::string load(const keys::TextKey& k) {
  return PrefsBase::Instance().getString(k.key, k.def);
}
void save(const keys::IntKey& k, int value) {
  PrefsBase::Instance().setInt(k.key, value);
}
void save(const keys::TextKey& k, const std::string& value) {
  PrefsBase::Instance().setString(k.key, value);
}

}  // namespace

ObjectAdsCf::ObjectAdsCf(std::string code) : countrycode(std::move(code)) {}

int ObjectAdsCf::secondsToMillis(std::int64_t seconds) {
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
  const std::int64_t ms = std::clamp(seconds, -kLimit, kLimit) * 1000;
  return static_cast<int>(std::clamp<std::int64_t>(ms, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

void ObjectAdsCf::loadFromPrefs() {
  maskAdsStatus = load(keys::kMaskAdsStatus);
  stepShowBanner = load(keys::kStepShowBanner);
  timeReloadBanner = load(keys::kTimeReloadBanner);
  timeChangeCl2Banner = load(keys::kTimeChangeCl2Banner);
  timeAutoReloadBanner = load(keys::kTimeAutoReloadBanner);
  timeAutoReloadBannerCl = load(keys::kTimeAutoReloadBannerCl);
  typeAutoReloadBannerCl = load(keys::kTypeAutoReloadBannerCl);
  const std::string nativeStep = load(keys::kNativeStepShow);
  fullTotalOfday = load(keys::kFullTotalOfday);
  fullLevelStart = load(keys::kFullLevelStart);
  fullSessionStart = load(keys::kFullSessionStart);
  full2LevelStart = load(keys::kFull2LevelStart);
  fullTimeStart = secondsToMillis(load(keys::kFullTimeStart));
  fullDefaultNumover = load(keys::kFullDefaultNumover);
  full2Numover = load(keys::kFull2Numover);
  intervalnumoverfull = load(keys::kIntervalnumoverfull);
  fullDeltatime = load(keys::kFullDeltatime);
  full2Deltatime = load(keys::kFull2Deltatime);
  typeLoadStart = load(keys::kTypeLoadStart);
  fullShowPlaying = load(keys::kFullShowPlaying);
  isLoadMaxLow = load(keys::kIsLoadMaxLow);
  stepShowFull = load(keys::kStepShowFull);
  stepShowFull2 = load(keys::kStepShowFull2);
  excluseFullrunning = load(keys::kExcluseFullrunning);
  giftTotalOfday = load(keys::kGiftTotalOfday);
  giftDeltatime = load(keys::kGiftDeltatime);
  stepShowGift = load(keys::kStepShowGift);
  OpenAdShowtype = load(keys::kOpenAdShowtype);
  OpenAdShowat = load(keys::kOpenAdShowat);
  OpenAdIsShowFirstOpen = load(keys::kOpenAdIsShowFirstOpen);
  OpenAdDelTimeOpen = load(keys::kOpenAdDelTimeOpen);
  OpenadLvshow = load(keys::kOpenadLvshow);
  OpenAdTimeWaitShowFirst = load(keys::kOpenAdTimeWaitShowFirst);
  typeMyopenAd = load(keys::kTypeMyopenAd);
  stepFloorGrECPMBanner = load(keys::kStepFloorGrECPMBanner);
  stepFloorGrECPMBannerCollapse = load(keys::kStepFloorGrECPMBannerCollapse);
  stepFloorGrECPMBannerRect = load(keys::kStepFloorGrECPMBannerRect);
  idxHighPriorityBanner = load(keys::kIdxHighPriorityBanner);
  stepFloorECPMFull = load(keys::kStepFloorECPMFull);
  idxHighPriorityFull = load(keys::kIdxHighPriorityFull);
  stepFloorECPMGift = load(keys::kStepFloorECPMGift);
  idxHighPriorityGift = load(keys::kIdxHighPriorityGift);
  mytargetStepFloorECPMBanner = load(keys::kMytargetStepFloorECPMBanner);
  mytargetStepFloorECPMFull = load(keys::kMytargetStepFloorECPMFull);
  mytargetStepFloorECPMGift = load(keys::kMytargetStepFloorECPMGift);
  yandexStepFloorECPMBanner = load(keys::kYandexStepFloorECPMBanner);
  yandexStepFloorECPMFull = load(keys::kYandexStepFloorECPMFull);
  yandexStepFloorECPMGift = load(keys::kYandexStepFloorECPMGift);
  specialType = load(keys::kSpecialType);
  specialData = load(keys::kSpecialData);
  // The parsers read only what was loaded above, so parsing after the reads gives what
  // parsing between them would.
  parseLists(nativeStep);
}

void ObjectAdsCf::coppyFromOther(const ObjectAdsCf& other) {
  engine::logDebug("mysdk: object ads coppy " + other.countrycode + " to " + countrycode);
  std::string code = std::move(countrycode);
  *this = other;
  countrycode = std::move(code);
  parseLists(load(keys::kNativeStepShow));
}

void ObjectAdsCf::parseLists(const std::string& nativeStep) {
  parSerStepBN(stepShowBanner);
  if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parSerStepBN(kFallbackStepBanner);
  parSerStepNative(nativeStep);
  parserIntervalnumoverfull(intervalnumoverfull);
  parSerStepFull(stepShowFull);
  parSerStepFull2(stepShowFull2);
  if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parSerStepFull(kFallbackStepFull);
  parSerExcluseFull(excluseFullrunning);
  parSerStepGift(stepShowGift);
  if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parSerStepGift(kFallbackStepGift);
  parSerSpecialStep();
}

void ObjectAdsCf::saveAllConfig() {
  save(keys::kMaskAdsStatus, maskAdsStatus);
  save(keys::kOpenAdShowtype, OpenAdShowtype);
  save(keys::kOpenAdShowat, OpenAdShowat);
  save(keys::kOpenAdIsShowFirstOpen, OpenAdIsShowFirstOpen);
  save(keys::kOpenAdDelTimeOpen, OpenAdDelTimeOpen);
  save(keys::kOpenadLvshow, OpenadLvshow);
  save(keys::kOpenAdTimeWaitShowFirst, OpenAdTimeWaitShowFirst);
  save(keys::kTypeMyopenAd, typeMyopenAd);
  save(keys::kVerShowBanner, verShowBanner);
  save(keys::kStepFloorGrECPMBanner, stepFloorGrECPMBanner);
  save(keys::kStepFloorGrECPMBannerCollapse, stepFloorGrECPMBannerCollapse);
  save(keys::kStepFloorGrECPMBannerRect, stepFloorGrECPMBannerRect);
  save(keys::kIdxHighPriorityBanner, idxHighPriorityBanner);
  save(keys::kStepFloorECPMFull, stepFloorECPMFull);
  save(keys::kIdxHighPriorityFull, idxHighPriorityFull);
  save(keys::kStepFloorECPMGift, stepFloorECPMGift);
  save(keys::kIdxHighPriorityGift, idxHighPriorityGift);
  save(keys::kMytargetStepFloorECPMBanner, mytargetStepFloorECPMBanner);
  save(keys::kMytargetStepFloorECPMFull, mytargetStepFloorECPMFull);
  save(keys::kMytargetStepFloorECPMGift, mytargetStepFloorECPMGift);
  save(keys::kYandexStepFloorECPMBanner, yandexStepFloorECPMBanner);
  save(keys::kYandexStepFloorECPMFull, yandexStepFloorECPMFull);
  save(keys::kYandexStepFloorECPMGift, yandexStepFloorECPMGift);
  save(keys::kSpecialType, specialType);
  save(keys::kSpecialData, specialData);
  saveBNConfig();
  saveFullConfig();
  saveGiftConfig();
}

void ObjectAdsCf::saveBNConfig() {
  save(keys::kStepShowBanner, stepShowBanner);
  save(keys::kTimeReloadBanner, timeReloadBanner);
  save(keys::kTimeChangeCl2Banner, timeChangeCl2Banner);
  save(keys::kTimeAutoReloadBanner, timeAutoReloadBanner);
  save(keys::kTimeAutoReloadBannerCl, timeAutoReloadBannerCl);
  save(keys::kTypeAutoReloadBannerCl, typeAutoReloadBannerCl);
}

void ObjectAdsCf::saveFullConfig() {
  save(keys::kFullTotalOfday, fullTotalOfday);
  save(keys::kFullLevelStart, fullLevelStart);
  save(keys::kFullSessionStart, fullSessionStart);
  save(keys::kFull2LevelStart, full2LevelStart);
  save(keys::kFullTimeStart, fullTimeStart / 1000);
  save(keys::kFullDefaultNumover, fullDefaultNumover);
  save(keys::kFull2Numover, full2Numover);
  save(keys::kFullShowPlaying, fullShowPlaying);
  save(keys::kIntervalnumoverfull, listIntervaltoString());
  save(keys::kFullDeltatime, fullDeltatime);
  save(keys::kFull2Deltatime, full2Deltatime);
  save(keys::kTypeLoadStart, typeLoadStart);
  save(keys::kIsLoadMaxLow, isLoadMaxLow);
  save(keys::kStepShowFull, stepShowFull);
  save(keys::kStepShowFull2, stepShowFull2);
  save(keys::kExcluseFullrunning, excluseFullrunning);
}

void ObjectAdsCf::saveGiftConfig() {
  save(keys::kGiftTotalOfday, giftTotalOfday);
  save(keys::kGiftDeltatime, giftDeltatime);
  save(keys::kStepShowGift, stepShowGift);
}

std::string ObjectAdsCf::listIntervaltoString() const {
  std::string text;
  for (const IntervalLevelShowfull& interval : listIntervalShow) {
    if (!text.empty()) text += ';';
    text += std::to_string(interval.startlevel) + ',' + std::to_string(interval.endLevel) + ',' +
            std::to_string(interval.deltal4Show);
  }
  return text;
}
