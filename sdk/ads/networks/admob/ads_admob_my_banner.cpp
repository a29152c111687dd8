// AdsAdmobMy: the three banner kinds (normal, collapsible, rectangle) over their ladders of
// floor groups. The kinds share one design; what differs is named in kindOf() and at the few
// places that ask the kind.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/networks/admob/queued_answers.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/sdk_util.hpp"

namespace rodove::sdk {
namespace {

// Not 0: hiding the collapsible banner destroys it.
const PrefsKey<int> kCloseCollapse{"cf_close_bncl", 0};
// A reload timer or the collapsible switch runs only when configured above this (seconds).
constexpr int kMinTimerSeconds = 4;
// The pause of a reload step before it loads again. Real time: a full-screen ad may hold the
// game's clock at 0 meanwhile, and the reload must still come.
constexpr double kReloadStepSeconds = 0.1;
// The paid events' format code for banners.
constexpr int kPaidBanner = 0;
constexpr int kTopPos = 0;
constexpr int kBottomPos = 1;

std::int64_t nowSeconds() {
  return SdkUtil::CurrentTimeMilis() / 1000;
}

// The index of the group's first floor that has loaded since the ladder was built; -1: none.
int firstLoaded(const ListAdsECPM& group) {
  for (std::size_t i = 0; i < group.list.size(); ++i) {
    if (group.list[i].isLoaded) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// Which state a banner kind keeps where, and how it reaches the bridge.
struct AdsAdmobMy::BannerKind {
  BannerKindId id;
  ListAdsGroup AdsAdmobMy::*ladder;
  BannerInfo AdsAdmobMy::*info;
  AdCallBack AdsAdmobMy::*cb;
  int AdsAdmobMy::*tries;
  float AdsAdmobMy::*timer;
  bool AdsAdmobMy::*isNew;
  const char* paidEvent;
};

const AdsAdmobMy::BannerKind& AdsAdmobMy::kindOf(BannerKindId id) {
  // In the order of BannerKindId.
  static const BannerKind kinds[] = {
      {BannerKindId::Normal, &AdsAdmobMy::listBannerGroup, &AdsAdmobMy::bannerInfo,
       &AdsAdmobMy::cbBanner, &AdsAdmobMy::BNTryLoad, &AdsAdmobMy::tShowBannerNm,
       &AdsAdmobMy::bnnmisnew, "show_ads_banner_nm"},
      {BannerKindId::Collapse, &AdsAdmobMy::listBannerClGroup, &AdsAdmobMy::bannerClInfo,
       &AdsAdmobMy::cbBannerCollapse, &AdsAdmobMy::BNTryLoadCollapse, &AdsAdmobMy::tShowBannerCl,
       &AdsAdmobMy::bnclisnew, "show_ads_banner_cl"},
      {BannerKindId::Rect, &AdsAdmobMy::listBannerRectGroup, &AdsAdmobMy::bannerRectInfo,
       &AdsAdmobMy::cbBannerRect, &AdsAdmobMy::BNTryLoadRect, &AdsAdmobMy::tShowBannerRect,
       &AdsAdmobMy::bnrectisnew, "show_ads_banner_rect"},
  };
  return kinds[static_cast<int>(id)];
}

ListAdsECPM* AdsAdmobMy::currentGroup(ListAdsGroup& ladder) {
  if (ladder.list.empty()) return nullptr;
  // A ladder rebuilt with fewer groups starts over at the first.
  if (ladder.idxList < 0 || ladder.idxList >= static_cast<int>(ladder.list.size())) {
    ladder.idxList = 0;
  }
  ListAdsECPM& group = ladder.list[ladder.idxList];
  if (group.list.empty()) return nullptr;
  if (group.idxCurrEcpm < 0 || group.idxCurrEcpm >= static_cast<int>(group.list.size())) {
    group.idxCurrEcpm = 0;
  }
  return &group;
}

void AdsAdmobMy::sendLoad(const BannerKind& k, const std::string& adsId) {
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
  if (!bridge) return;
  switch (k.id) {
    case BannerKindId::Normal:
      bridge->loadBanner(adsId);
      break;
    case BannerKindId::Collapse:
      bridge->loadBannerCl(adsId);
      break;
    case BannerKindId::Rect:
      bridge->loadBannerRect(adsId);
      break;
  }
}

void AdsAdmobMy::sendShow(const BannerKind& k, const std::string& adsId) {
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
  if (!bridge) return;
  const BannerInfo& info = this->*(k.info);
  const int orien = advhelper ? static_cast<int>(advhelper->bnOrien) : 0;
  switch (k.id) {
    case BannerKindId::Normal:
      bridge->showBanner(adsId, info.posBanner, bnWidth, orien, bnDxCenter);
      break;
    case BannerKindId::Collapse:
      bridge->showBannerCl(adsId, info.posBanner, bnClWidth, orien, bnClDxCenter);
      break;
    case BannerKindId::Rect:
      bridge->showBannerRect(adsId, info.posBanner, bnRectWidth, bnRectDxCenter, bnRectDyVertical);
      break;
  }
}

// Load.

void AdsAdmobMy::bannerLoad(const BannerKind& k, AdCallBack cb) {
  this->*(k.cb) = std::move(cb);
  BannerInfo& info = this->*(k.info);
  if (info.isBNLoading) return;
  this->*(k.tries) = 0;
  this->*(k.timer) = -1.0f;
  ListAdsECPM* group = currentGroup(this->*(k.ladder));
  if (!group) {
    // A ladder without floors (the rectangle one until remote configuration gives some):
    // nothing to try, so the request fails at once and nothing is sent.
    engine::logDebug("mysdk: ads admobmy banner load without floors");
    admob_answers::answerLoad(this->*(k.cb), AD_State::AD_LOAD_FAIL);
    return;
  }
  group->idxCurrEcpm = 0;
  bannerTry(k);
}

void AdsAdmobMy::bannerTry(const BannerKind& k) {
  ListAdsGroup& ladder = this->*(k.ladder);
  ListAdsECPM* group = currentGroup(ladder);
  if (!group) return;
  AdsECPM& floor = group->list[group->idxCurrEcpm];
  floor.timeShow = floor.time4Count = floor.CountTimeShow = 0;
  if (k.id == BannerKindId::Normal && ladder.idxHighPriority >= group->idxCurrEcpm) {
    isBannerHigh = true;
  }
  BannerInfo& info = this->*(k.info);
  info.isBNLoading = true;
  info.isBNloaded = false;
  sendLoad(k, floor.adsid);
}

bool AdsAdmobMy::isHighBannerUp(const ListAdsGroup& ladder, const ListAdsECPM& group) const {
  return ladder.idxHighPriority >= group.idxCurrEcpm && advhelper &&
         advhelper->statusLogicIron > 0 && isBannerHigh;
}

void AdsAdmobMy::bannerLoaded(const BannerKind& k) {
  BannerInfo& info = this->*(k.info);
  ListAdsGroup& ladder = this->*(k.ladder);
  ListAdsECPM* group = currentGroup(ladder);
  if (k.id == BannerKindId::Collapse) statusShowCl = 1;
  if (info.isBNLoading && group) {
    this->*(k.isNew) = false;
    AdsECPM& floor = group->list[group->idxCurrEcpm];
    floor.isLoaded = true;
    if (info.isBNShow) {
      this->*(k.timer) = 0.0f;
      if (k.id == BannerKindId::Collapse) {
        if (tChangeCl2Nm < 0.0f) tChangeCl2Nm = 0.0f;
        isShowingCollapse = true;
      }
      floor.timeShow = floor.time4Count = nowSeconds();
      floor.CountTimeShow = 0;
    }
  }
  info.isBNLoading = false;
  info.isBNloaded = true;
  this->*(k.tries) = 0;
  if (AdCallBack cb = std::move(this->*(k.cb))) {
    this->*(k.cb) = nullptr;
    cb(AD_State::AD_LOAD_OK);
  }
  if (k.id == BannerKindId::Rect || !advhelper) return;
  advhelper->onBannerLoadOk(adsType);
  if (k.id == BannerKindId::Normal && group && isHighBannerUp(ladder, *group)) {
    engine::logDebug("mysdk:ads admobmy bn OnBannerAdLoadedEvent hideOtherBanner");
    advhelper->hideOtherBanner(adsType);
    advhelper->isShowBNAdsMobHigh = true;
  }
}

void AdsAdmobMy::bannerLoadFailed(const BannerKind& k) {
  BannerInfo& info = this->*(k.info);
  if (!info.isBNLoading) return;
  ListAdsGroup& ladder = this->*(k.ladder);
  ListAdsECPM* group = currentGroup(ladder);
  const int last = group ? static_cast<int>(group->list.size()) - 1 : -1;
  if (group && group->idxCurrEcpm < last) {
    bool& isNew = this->*(k.isNew);
    const int next = isNew ? 0 : group->idxCurrEcpm + 1;
    isNew = false;
    group->idxCurrEcpm = next;
    if (k.id != BannerKindId::Normal || !isShowHighPriorityBanner ||
        ladder.idxHighPriority >= next) {
      bannerTry(k);
      return;
    }
    // A high-priority show stops where the high-priority floors end.
    group->idxCurrEcpm = 0;
    info.isBNLoading = false;
    AdsProcessCB::Enqueue([self = handleAs<AdsAdmobMy>(), &k] {
      if (AdsAdmobMy* adapter = self.get())
        adapter->takeAndCall(adapter->*(k.cb), AD_State::AD_LOAD_FAIL);
    });
    return;
  }
  info.isBNLoading = false;
  AdsProcessCB::Enqueue([self = handleAs<AdsAdmobMy>(), &k] {
    AdsAdmobMy* adapter = self.get();
    if (!adapter) return;
    adapter->takeAndCall(adapter->*(k.cb), AD_State::AD_LOAD_FAIL);
    AdsHelperHooks* facade = adapter->advhelper;
    if (!facade) return;
    if (k.id == BannerKindId::Normal) {
      facade->onBannerLoadFail(adapter->adsType);
    } else if (k.id == BannerKindId::Collapse && !adapter->isShowingCollapse) {
      // A collapsible banner that never made it to the screen gives its place to a normal one.
      facade->hideBannerCollapse();
      facade->showBanner(static_cast<AD_BANNER_POS>(adapter->bannerClInfo.posBanner),
                         facade->bnOrien, adapter->bnClWidth, adapter->bnClDxCenter);
    }
  });
}

void AdsAdmobMy::takeAndCall(AdCallBack& slot, AD_State state) {
  if (!slot) return;
  AdCallBack cb = std::move(slot);
  slot = nullptr;
  cb(state);
}

// Show.

bool AdsAdmobMy::bannerShow(const BannerKind& k, AdCallBack cb) {
  BannerInfo& info = this->*(k.info);
  ListAdsGroup& ladder = this->*(k.ladder);
  if (info.isBNLoading) {
    this->*(k.cb) = cb;
    std::string id;
    for (const ListAdsECPM& group : ladder.list) {
      const int f = firstLoaded(group);
      if (f < 0) continue;
      id = group.list[f].adsid;
      if (k.id == BannerKindId::Collapse) {
        isShowingCollapse = true;
        if (tChangeCl2Nm > 0.0f) tChangeCl2Nm = 0.0f;
      }
      break;
    }
    sendShow(k, id);
    return false;
  }
  this->*(k.isNew) = false;
  const int groups = static_cast<int>(ladder.list.size());
  // A loaded floor is shown again for its share of the reload time, then reloaded.
  const int share = groups > 0 && advhelper ? advhelper->currConfig.timeReloadBanner / groups : 0;
  auto stale = [share](const AdsECPM& floor) { return nowSeconds() - floor.timeShow >= share; };
  const int start = groups > 0 ? ((ladder.idxList % groups) + groups) % groups : 0;
  bool any = false;
  for (int v = 0; v < groups; ++v) {
    const int g = (start + v) % groups;
    ListAdsECPM& group = ladder.list[g];
    group.idxCurrEcpm = 0;
    const int f = firstLoaded(group);
    if (f < 0) continue;
    any = true;
    ladder.idxList = g;
    std::string id = group.list[f].adsid;
    bool reload = false;
    if (stale(group.list[f])) {
      ladder.idxList = (g + 1) % groups;
      ListAdsECPM& next = ladder.list[ladder.idxList];
      next.idxCurrEcpm = 0;
      if (const int f2 = firstLoaded(next); f2 >= 0) {
        id = next.list[f2].adsid;
        reload = stale(next.list[f2]);
      }
    }
    if (k.id == BannerKindId::Collapse) isShowingCollapse = true;
    sendShow(k, id);
    if (k.id == BannerKindId::Normal && ladder.idxHighPriority >= f && advhelper) {
      advhelper->hideOtherBanner(adsType);
    }
    if (reload) startRoutine(bannerReload(k.id));
    if (cb) cb(AD_State::AD_SHOW);
  }
  if (any) {
    if (cb) cb(AD_State::AD_SHOW);
    if (k.id == BannerKindId::Collapse && tChangeCl2Nm > 0.0f) tChangeCl2Nm = 0.0f;
    return true;
  }
  sendShow(k, "");
  bannerLoad(k, std::move(cb));
  return false;
}

engine::Routine AdsAdmobMy::bannerReload(BannerKindId id) {
  const BannerKind& k = kindOf(id);
  (this->*(k.info)).isBNLoading = true;
  this->*(k.timer) = -1.0f;
  co_await engine::waitRealSeconds(kReloadStepSeconds);
  if (id == BannerKindId::Normal) this->*(k.tries) = 0;
  if (ListAdsECPM* group = currentGroup(this->*(k.ladder))) group->idxCurrEcpm = 0;
  bannerTry(k);
}

// The AdsBase banner operations.

void AdsAdmobMy::tryLoadBanner() {
  bannerTry(kindOf(BannerKindId::Normal));
}

void AdsAdmobMy::loadBanner(AdCallBack cb) {
  bannerLoad(kindOf(BannerKindId::Normal), std::move(cb));
}

bool AdsAdmobMy::showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) {
  isShowHighPriorityBanner = highP;
  bannerInfo.isBNShow = true;
  bannerInfo.posBanner = pos;
  bnWidth = width;
  bnDxCenter = dxCenter;
  return bannerShow(kindOf(BannerKindId::Normal), std::move(cb));
}

void AdsAdmobMy::showBannerHighPriority(int pos, int width, AdCallBack cb, float dxCenter) {
  const int high = listBannerGroup.idxHighPriority;
  if (high < 0 || high >= static_cast<int>(listBannerGroup.list.size())) return;
  engine::logDebug("mysdk: ads admobmy showBannerHighPriority");
  showBanner(pos, width, std::move(cb), dxCenter, true);
}

void AdsAdmobMy::hideBanner() {
  bannerInfo.isBNShow = false;
  bannerInfo.isBNRealShow = false;
  if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->hideBanner();
}

void AdsAdmobMy::destroyBanner() {
  // The floors keep their loaded marks: the next show finds them.
  bannerInfo.isBNLoading = bannerInfo.isBNloaded = bannerInfo.isBNRealShow = false;
  if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->hideBanner();
}

void AdsAdmobMy::tryLoadCollapseBanner() {
  bannerTry(kindOf(BannerKindId::Collapse));
}

void AdsAdmobMy::loadCollapseBanner(AdCallBack cb) {
  bannerLoad(kindOf(BannerKindId::Collapse), std::move(cb));
}

bool AdsAdmobMy::showCollapseBanner(const std::string& placement, int pos, int width,
                                    float dxCenter, AdCallBack cb) {
  bannerClInfo.isBNShow = true;
  bannerClInfo.posBanner = pos;
  bnClWidth = width;
  bnClDxCenter = dxCenter;
  flagChangecl2Nm = advhelper ? advhelper->getCfCollapsePlacement(placement, -1) : 0;
  return bannerShow(kindOf(BannerKindId::Collapse), std::move(cb));
}

void AdsAdmobMy::hideCollapseBanner() {
  // Its timers stop with it: a hidden banner must not come back, or turn into a normal one,
  // on its own.
  tShowBannerCl = tChangeCl2Nm = -1.0f;
  bannerClInfo.isBNRealShow = false;
  isShowingCollapse = false;
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
  if (kCloseCollapse.get() != 0) {
    bannerClInfo.isBNLoading = bannerClInfo.isBNloaded = false;
    if (bridge) bridge->destroyBannerCl();
  } else {
    bannerClInfo.isBNShow = false;
    if (bridge) bridge->hideBannerCl();
  }
}

void AdsAdmobMy::destroyCollapseBanner() {
  bannerClInfo.isBNLoading = bannerClInfo.isBNloaded = bannerClInfo.isBNRealShow = false;
  isShowingCollapse = false;
  if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->hideBannerCl();
}

void AdsAdmobMy::tryLoadRectBanner() {
  bannerTry(kindOf(BannerKindId::Rect));
}

void AdsAdmobMy::loadRectBanner(AdCallBack cb) {
  bannerLoad(kindOf(BannerKindId::Rect), std::move(cb));
}

bool AdsAdmobMy::showRectBanner(int pos, float width, float dxCenter, float dyVertical,
                                AdCallBack cb) {
  bannerRectInfo.isBNShow = true;
  bannerRectInfo.posBanner = pos;
  bnRectWidth = width;
  bnRectDyVertical = dyVertical;
  bnRectDxCenter = dxCenter;
  if (listBannerRectGroup.list.empty()) {
    // No rectangle floors (the default): the request fails at once and nothing is sent.
    if (cb) AdsProcessCB::Enqueue([cb = std::move(cb)] { cb(AD_State::AD_LOAD_FAIL); });
    return false;
  }
  return bannerShow(kindOf(BannerKindId::Rect), std::move(cb));
}

void AdsAdmobMy::hideRectBanner() {
  bannerRectInfo.isBNShow = false;
  bannerRectInfo.isBNRealShow = false;
  if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->hideBannerRect();
}

void AdsAdmobMy::destroyRectBanner() {
  bannerRectInfo.isBNLoading = bannerRectInfo.isBNloaded = bannerRectInfo.isBNRealShow = false;
  if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->hideBannerRect();
}

// Timers.

void AdsAdmobMy::update() {
  stepBannerTimers();
}

void AdsAdmobMy::stepBannerTimers() {
  if (!advhelper) return;
  const ObjectAdsCf& cf = advhelper->currConfig;
  // Scaled game time, once: a paused game (time scale 0) stops the timers by itself.
  const float dt = engine::Time::deltaTime();
  auto advance = [dt](float& timer, int limit) {
    timer += dt;
    if (timer < static_cast<float>(limit)) return false;
    timer = -1.0f;
    return true;
  };
  if (tShowBannerNm >= 0.0f && bannerInfo.isBNShow && cf.timeAutoReloadBanner > kMinTimerSeconds &&
      advance(tShowBannerNm, cf.timeAutoReloadBanner)) {
    startRoutine(bannerReload(BannerKindId::Normal));
  }
  if (bannerClInfo.isBNShow) {
    if (flagChangecl2Nm == 2 && tChangeCl2Nm >= 0.0f && cf.timeChangeCl2Banner > kMinTimerSeconds &&
        advance(tChangeCl2Nm, cf.timeChangeCl2Banner)) {
      switchCollapseToNormal();
    }
    if (tShowBannerCl >= 0.0f && cf.timeAutoReloadBannerCl > kMinTimerSeconds &&
        advance(tShowBannerCl, cf.timeAutoReloadBannerCl)) {
      startRoutine(bannerReload(BannerKindId::Collapse));
    }
  }
  if (tShowBannerRect >= 0.0f && bannerRectInfo.isBNShow &&
      cf.timeAutoReloadBanner > kMinTimerSeconds &&
      advance(tShowBannerRect, cf.timeAutoReloadBanner)) {
    startRoutine(bannerReload(BannerKindId::Rect));
  }
}

void AdsAdmobMy::switchCollapseToNormal() {
  tChangeCl2Nm = tShowBannerCl = -1.0f;
  if (!advhelper) return;
  advhelper->hideBannerCollapse();
  const int pos = bannerClInfo.posBanner == kTopPos ? kTopPos : kBottomPos;
  advhelper->showBanner(static_cast<AD_BANNER_POS>(pos), advhelper->bnOrien, bnClWidth,
                        bnClDxCenter);
}

// The bridge's banner events.

void AdsAdmobMy::OnBannerAdLoadedEvent() {
  bannerLoaded(kindOf(BannerKindId::Normal));
}

void AdsAdmobMy::OnBannerAdLoadFailedEvent(const std::string& /*err*/) {
  bannerLoadFailed(kindOf(BannerKindId::Normal));
}

void AdsAdmobMy::OnBannerImpression() {
  ListAdsECPM* group = currentGroup(listBannerGroup);
  if (!group || !isHighBannerUp(listBannerGroup, *group)) return;
  engine::logDebug("mysdk: ads admobmy OnBannerImpression hideOtherBanner");
  advhelper->hideOtherBanner(adsType);
  advhelper->isShowBNAdsMobHigh = true;
}

void AdsAdmobMy::onBannerPaid(BannerKindId id, int precisionType, const std::string& currencyCode,
                              std::int64_t valueMicros) {
  DUViviriv::logEventAdsPaidAdmob(kPaidBanner, bannerId, precisionType, currencyCode, valueMicros);
  DUViviriv::logEvent("show_ads_banner");
  DUViviriv::logEvent(kindOf(id).paidEvent);
}

void AdsAdmobMy::OnBannerAdPaidEvent(int precisionType, const std::string& currencyCode,
                                     std::int64_t valueMicros) {
  onBannerPaid(BannerKindId::Normal, precisionType, currencyCode, valueMicros);
}

void AdsAdmobMy::OnBannerClAdPaidEvent(int precisionType, const std::string& currencyCode,
                                       std::int64_t valueMicros) {
  onBannerPaid(BannerKindId::Collapse, precisionType, currencyCode, valueMicros);
}

void AdsAdmobMy::OnBannerRectAdPaidEvent(int precisionType, const std::string& currencyCode,
                                         std::int64_t valueMicros) {
  onBannerPaid(BannerKindId::Rect, precisionType, currencyCode, valueMicros);
}

void AdsAdmobMy::OnBannerClAdLoadedEvent() {
  bannerLoaded(kindOf(BannerKindId::Collapse));
}

void AdsAdmobMy::OnBannerClAdLoadFailedEvent(const std::string& /*err*/) {
  bannerLoadFailed(kindOf(BannerKindId::Collapse));
}

void AdsAdmobMy::OnBannerClOpen() {
  if (statusShowCl != 1) return;
  ++StatusClViewShow;
  if (advhelper && advhelper->currConfig.typeAutoReloadBannerCl == 0) tShowBannerCl = -1.0f;
  DUViviriv::logEvent("show_ads_banner_cletr");
}

void AdsAdmobMy::OnBannerClClick() {
  statusShowCl = 2;
}

void AdsAdmobMy::OnBannerClClose() {
  StatusClViewShow = std::max(0, StatusClViewShow - 1);
  if (flagChangecl2Nm == 1) {
    if (advhelper && advhelper->currConfig.typeAutoReloadBannerCl == 0 && StatusClViewShow <= 0) {
      tShowBannerCl = 0.0f;
    }
  } else if (flagChangecl2Nm == 2) {
    switchCollapseToNormal();
  }
}

void AdsAdmobMy::OnBannerRectAdLoadedEvent() {
  bannerLoaded(kindOf(BannerKindId::Rect));
}

void AdsAdmobMy::OnBannerRectAdLoadFailedEvent(const std::string& /*err*/) {
  bannerLoadFailed(kindOf(BannerKindId::Rect));
}

void AdsAdmobMy::hearBanners() {
  using B = AdsAdmobMyBridge;
  using Paid = void (AdsAdmobMy::*)(int, const std::string&, std::int64_t);
  auto hearNone = [this](B::NoArgs& event, void (AdsAdmobMy::*handle)()) {
    const engine::EventToken token = event.subscribe([this, handle] { (this->*handle)(); });
    unsubscribe_.push_back([&event, token] { event.unsubscribe(token); });
  };
  auto hearErr = [this](B::ErrText& event, void (AdsAdmobMy::*handle)(const std::string&)) {
    const engine::EventToken token =
        event.subscribe([this, handle](const std::string& err) { (this->*handle)(err); });
    unsubscribe_.push_back([&event, token] { event.unsubscribe(token); });
  };
  auto hearPaid = [this](B::PaidValues& event, Paid handle) {
    const engine::EventToken token = event.subscribe(
        [this, handle](int precision, const std::string& currency, std::int64_t micros) {
          (this->*handle)(precision, currency, micros);
        });
    unsubscribe_.push_back([&event, token] { event.unsubscribe(token); });
  };
  hearNone(B::onBNLoaded, &AdsAdmobMy::OnBannerAdLoadedEvent);
  hearErr(B::onBNLoadFail, &AdsAdmobMy::OnBannerAdLoadFailedEvent);
  hearNone(B::onBNImpression, &AdsAdmobMy::OnBannerImpression);
  hearPaid(B::onBNPaid, &AdsAdmobMy::OnBannerAdPaidEvent);
  hearNone(B::onBNClLoaded, &AdsAdmobMy::OnBannerClAdLoadedEvent);
  hearErr(B::onBNClLoadFail, &AdsAdmobMy::OnBannerClAdLoadFailedEvent);
  hearNone(B::onBNClImpression, &AdsAdmobMy::OnBannerClImpression);
  hearNone(B::onBNClOpen, &AdsAdmobMy::OnBannerClOpen);
  hearNone(B::onBNClClick, &AdsAdmobMy::OnBannerClClick);
  hearNone(B::onBNClClose, &AdsAdmobMy::OnBannerClClose);
  hearPaid(B::onBNClPaid, &AdsAdmobMy::OnBannerClAdPaidEvent);
  hearNone(B::onBNRectLoaded, &AdsAdmobMy::OnBannerRectAdLoadedEvent);
  hearErr(B::onBNRectLoadFail, &AdsAdmobMy::OnBannerRectAdLoadFailedEvent);
  hearNone(B::onBNRectImpression, &AdsAdmobMy::OnBannerRectImpression);
  hearPaid(B::onBNRectPaid, &AdsAdmobMy::OnBannerRectAdPaidEvent);
}

}  // namespace rodove::sdk
