// The rotation lists of AdsHelper and the special conditions that switch their steps.
#include <fmt/format.h>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace rodove::sdk {
namespace {

// The text resource of the collapsible placements when none is stored.
constexpr const char* kCollapseResource = "cfCollapse";
// A step or placement text this short means "none".
constexpr std::size_t kMinTextLength = 4;

// Goes back to 0 instead of taking a remainder: index 3 in a list that shrank to 3 entries becomes
// 0, while index 2 stays. An empty list also gives 0, which is then no valid position, so test for
// emptiness before indexing.
void wrapIndex(int& index, std::size_t size) {
  if (index >= static_cast<int>(size)) index = 0;
}

}  // namespace

// The lists are snapshots of currConfig and of the isEnable flags at the time of the call.
void AdsHelper::rebuildAllLists() {
  initListBN();
  initListNative();
  initListFull();
  initListFull2();
  initListGift();
}

// Appends without clearing, in the order of the ids, so an id listed twice gets two turns. Ids
// with no registered adapter are skipped. The format arrives as a parameter, hence fmt::runtime.
void AdsHelper::fillList(std::vector<AdsBase*>& list, const std::vector<int>& ids, bool enabledOnly,
                         std::string& logText, const char* format) {
  for (int id : ids) {
    AdsBase* adapter = registered(id);
    if (!adapter || (enabledOnly && !adapter->isEnable)) continue;
    list.push_back(adapter);
    logText += fmt::format(fmt::runtime(format), id);
  }
}

void AdsHelper::addAllEnabled(std::vector<AdsBase*>& list, std::string& logText,
                              const char* format) {
  for (const auto& [type, adapter] : listAds) {
    if (!adapter->isEnable) continue;
    list.push_back(adapter);
    logText += fmt::format(fmt::runtime(format), type);
  }
}

// The log text joins both lists: circle ids 0 and 3 with only 3 enabled, and re id 1 enabled, give
// "3,_1". If no circle id is usable, the enabled adapters take over in listAds order, even when
// enabledOnly is false. The re list has no such fallback and may stay empty.
std::string AdsHelper::fillRotation(std::vector<AdsBase*>& circle, std::vector<AdsBase*>& re,
                                    const std::vector<int>& circleIds,
                                    const std::vector<int>& reIds, bool enabledOnly) {
  circle.clear();
  re.clear();
  std::string text;
  fillList(circle, circleIds, enabledOnly, text, "{0},");
  if (circle.empty()) addAllEnabled(circle, text, "{0},");
  fillList(re, reIds, enabledOnly, text, "_{0}");
  return text;
}

void AdsHelper::initListFull() {
  const std::string text =
      fillRotation(listStepShowFullCircle, listStepShowFullRe, currConfig.fullStepShowCircle,
                   currConfig.fullStepShowRe, true);
  engine::logDebug("mysdk: ads helper listfull=" + text);
  // The position in the rotation survives a rebuild unless the new list is too short for it.
  wrapIndex(idxFullShowCircle, listStepShowFullCircle.size());
}

void AdsHelper::initListGift() {
  const std::string text =
      fillRotation(listStepShowGiftCircle, listStepShowGiftRe, currConfig.giftStepShowCircle,
                   currConfig.giftStepShowRe, true);
  engine::logDebug("mysdk: ads helper listgift=" + text);
  wrapIndex(idxGiftShowCircle, listStepShowGiftCircle.size());
}

// Unlike the other rotations, this one has no fallback to the enabled adapters: with no usable id
// the list is empty and the index 0.
void AdsHelper::initListFull2() {
  listStepShowFull2Circle.clear();
  std::string text;
  fillList(listStepShowFull2Circle, currConfig.full2StepShowCircle, true, text, "{0},");
  engine::logDebug("mysdk: ads helper init ListFull2=" + text);
  wrapIndex(idxFull2ShowCircle, listStepShowFull2Circle.size());
}

void AdsHelper::initListBN() {
  // With no network initialised yet the banner lists name every registered one, so a banner
  // asked for before the networks answer still has somewhere to go.
  const bool anyEnabled = std::any_of(listAds.begin(), listAds.end(),
                                      [](const auto& entry) { return entry.second->isEnable; });
  const std::string text =
      fillRotation(listStepShowBNCircle, listStepShowBNRe, currConfig.bnStepShowCircle,
                   currConfig.bnStepShowRe, anyEnabled);
  engine::logDebug("mysdk: ads helper listbn=" + text);
  wrapIndex(idxBNShowCircle, listStepShowBNCircle.size());
  initMyBanner();
  std::string placements = ads_helper_keys::kCollapsePlacements.get();
  if (placements.empty()) {
    placements = engine::Resources::loadText(kCollapseResource).value_or("");
  }
  // When neither the store nor the resource has a text, the parser isn't called and the collapse
  // settings stay as they were.
  if (placements.size() >= kMinTextLength) parserConfigCollapse(placements);
}

// Neither the configuration nor isEnable is consulted: AdMob is listed as soon as it is
// registered.
void AdsHelper::initListNative() {
  listStepShowNative.clear();
  if (AdsBase* admob = registered(kAdmob)) listStepShowNative.push_back(admob);
}

// Finds the special window that the session count or the play time falls into and applies its
// interval and steps. Returns true when steps in currConfig were parsed again, which leaves
// rotation lists built earlier out of date.
bool AdsHelper::checkSpecialCon(bool isForceNew) {
  // Zeroed bounds make the matching window count as new, so its steps are parsed even if it was
  // current already.
  if (isForceNew) {
    specialStartCurr = 0;
    specialEndCurr = 0;
  }
  const bool wasApplied = isApplySpec;
  specialTypeCurr = currConfig.specialType;
  // Starts from the common interval on each call, so a window's own interval holds only while that
  // window matches.
  fullDeltalTimeCurr = currConfig.fullDeltatime;
  isApplySpec = false;
  bool changed = false;
  const SDKManager* startUp = SDKManager::Instance();
  if (!currConfig.listSpecialShow.empty() && startUp) {
    const int measure =
        currConfig.specialType == 0 ? startUp->counSessionGame : startUp->totalTimePlayGame;
    for (const SpecialConditionShow& condition : currConfig.listSpecialShow) {
      // The end is exclusive: a window from 5 to 10 takes 5 and 9 but not 10, so adjoining windows
      // don't overlap.
      if (condition.startCon > measure || measure >= condition.endCon) continue;
      const bool isNew =
          condition.startCon != specialStartCurr || condition.endCon != specialEndCurr;
      specialStartCurr = condition.startCon;
      specialEndCurr = condition.endCon;
      // A value of 0 or 1 leaves the common interval in force.
      if (condition.deltal4Show > 1) fullDeltalTimeCurr = condition.deltal4Show;
      if (condition.stepFull.size() >= kMinTextLength) {
        isApplySpec = true;
        if (isNew) {
          currConfig.parSerStepFull(condition.stepFull);
          changed = true;
        }
      }
      if (condition.stepGift.size() >= kMinTextLength) {
        isApplySpec = true;
        if (isNew) {
          currConfig.parSerStepGift(condition.stepGift);
          changed = true;
        }
      }
      // The first match in list order wins, which settles overlapping windows.
      break;
    }
  }
  // The log texts below are kept word for word: the tools that read the logs match them.
  if (wasApplied && !isApplySpec) {
    engine::logDebug(
        fmt::format("mysdk: ads helper change to common cf from spec type={}", specialTypeCurr));
    // Leaving the special steps parses the common texts for both formats, even if the window had
    // replaced just one.
    currConfig.parSerStepFull(currConfig.stepShowFull);
    currConfig.parSerStepGift(currConfig.stepShowGift);
    return true;
  }
  if (!wasApplied && isApplySpec) {
    engine::logDebug(
        fmt::format("mysdk: ads helper change to spec cf from common type={}", specialTypeCurr));
    return changed;
  }
  engine::logDebug(fmt::format("mysdk: ads helper change spec logic isApplySpec={}, type={}",
                               isApplySpec, specialTypeCurr));
  return changed;
}

}  // namespace rodove::sdk
