#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"
#include "sdk/ads/ad_screen_rect.hpp"
#include "sdk/ads/ads_base.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace rodove::sdk {

struct RoundRobinWalk;

// The single ad facade: every ad request of the game and of the SDK goes through it. It
// keeps the registry of network adapters by type id, the rotation lists built from the ads
// configuration, the remove-ads flags and no-ads windows, the enable mask and the daily
// counters. With no adapter registered every list is empty and every request fails cleanly.
//
// Times are milliseconds of GameHelper::CurrentTimeMilisReal. The facade's own waits run in
// real time, so an ad that freezes the game's clock cannot stall them. Main thread.
class AdsHelper : public engine::Component, public AdsHelperHooks {
 public:
  // Network type ids of the registry.
  static constexpr int kAdmob = 0;
  static constexpr int kFacebook = 1;
  static constexpr int kVideoNet = 2;
  static constexpr int kIron = 3;
  static constexpr int kMax = 6;
  static constexpr int kMopub = 7;
  static constexpr int kMyTarget = 8;
  static constexpr int kYandex = 9;
  static constexpr int kAdmobLow = 10;
  static constexpr int kMaxLow = 11;
  static constexpr int kTopon = 12;
  // The attribution source value of ironSource ("mem_mediatype").
  static constexpr int kMediaTypeIron = 6;

  AdsHelper();
  ~AdsHelper() override;

  // The first facade created; null when there is none.
  static AdsHelper* Instance();
  // 1 an interstitial started, 2 a rewarded ad started.
  static engine::Event<int>& CBShowFullGift();
  // A network drew a high banner: its type and where.
  static engine::Event<int, AdScreenRect>& CBGetHighBanner();

  // Scene values: set before the object wakes.
  std::string AdmobAppID4Android, AdmobAppID4iOS, OpenAdIdAndroid, OpenAdIdiOS;
  int LowPoint4LogVipAds = 15;
  int StepPoint4LogVipAds = 5;
  AdsBase* adsAdmob = nullptr;
  AdsBase* adsAdmobMy = nullptr;
  AdsBase* adsAdmobLower = nullptr;
  AdsBase* adsAdmobMyLower = nullptr;
  AdsBase* adsFb = nullptr;
  AdsBase* adsVideoNet = nullptr;
  AdsBase* adsIron = nullptr;
  AdsBase* adsApplovinMax = nullptr;
  AdsBase* adsApplovinMaxLow = nullptr;
  AdsBase* adsMopb = nullptr;
  AdsBase* adsMyTarget = nullptr;
  AdsBase* adsMyYandex = nullptr;
  AdsBase* adsToponMe = nullptr;
  engine::UiImage* ImgBgBanner = nullptr;
  engine::GameObject* bgFullGift = nullptr;
  bool isFullLoadStart = false;
  bool isGiftLoadStart = false;

  // The registry, in the order it was filled; a type appears once.
  std::vector<std::pair<int, AdsBase*>> listAds;
  // The adapter registered under `type`, or null.
  AdsBase* registered(int type) const;

  // The rotation lists and their round-robin positions.
  std::vector<AdsBase*> listStepShowBNCircle, listStepShowBNRe, listStepShowNative,
      listStepShowFullCircle, listStepShowFullRe, listStepShowFull2Circle, listStepShowGiftCircle,
      listStepShowGiftRe;
  int idxBNShowCircle = 0;
  int idxFullShowCircle = 0;
  int idxFull2ShowCircle = 0;
  int idxGiftShowCircle = 0;

  // Interstitials and rewarded ads left today.
  int countFullShowOfDay = 0;
  int countGiftShowOfDay = 0;
  // Ads shown in all launches ("mem_count_to_show").
  static int countTotalShowAds;
  // Time of the first launch; stored in seconds.
  std::int64_t timeOpenGame = 0;
  bool isinitCall = false;
  bool isInitSuc = false;
  int cfStatusRemoveAdsInterval = 1;
  int countTryCheckRemoveInterval = 0;
  int specialTypeCurr = 0;
  int specialStartCurr = 0;
  int specialEndCurr = 0;
  // The interstitial interval in force, ms: the configuration's, or a special condition's.
  int fullDeltalTimeCurr = 0;
  bool isApplySpec = false;
  int level4ApplovinFull = 0;
  int level4ApplovinGift = 0;
  bool isShowFulled = false;
  // A show is in progress; written through setIsAdsShowing.
  bool isAdsShowing = false;
  int typeBn = -1;
  int typeBnShowing = -1;

  // Banner state. The requested places and sizes of the three kinds (widths in dp, offsets
  // as the adapters take them).
  bool isShowBanner = false;
  AD_BANNER_POS bnLocation = AD_BANNER_POS::TOP;
  AD_BANNER_POS bnCollapseLocation = AD_BANNER_POS::TOP;
  AD_BANNER_POS bnRectLocation = AD_BANNER_POS::TOP;
  int bnWidth = 0;
  int bnClWidth = 0;
  float bnRectWidth = 0.0f;
  float bnDxCenter = 0.0f;
  float bnClDxCenter = 0.0f;
  float bnRectDxCenter = 0.0f;
  float bnRectDyVertical = 0.0f;
  // The banner walk: position, list (0 circle, 1 re), tries left.
  int idxBNLoad = 0;
  int stepBNLoad = 0;
  int countBNLoad = 0;
  bool isBannerLoading = false;
  // The reload watchdog runs (from the first banner step on).
  bool isCallReloadBanner = false;
  // 1 the last banner load succeeded, -1 it failed, 0 neutral.
  int statusLoadBanner = 0;
  // Some banner has loaded in this run; never false again.
  bool isLoadBannerok = false;
  // Times of the last banner success and failure, ms.
  std::int64_t tbnLoadOk = 0;
  std::int64_t tbnLoadFail = 0;
  std::string memPlacementCl;
  std::string memPlacementRect;
  // Requests made before the networks were initialised, performed by onAdsInitSuc.
  bool isWaitShowBanner = false;
  bool isWaitShowCollapseBanner = false;
  bool isWaitShowRectBanner = false;
  // -1 once a network banner has loaded or shown.
  int stateMybanner = 0;
  // The house banner of "key_my_banner".
  std::string imgBanner;
  std::string actionBanner;
  bool isShowNatie = false;
  // Collapsible and rectangle placements: name to flag (0 off, anything else on).
  std::map<std::string, int> listCfCollapse;

  // Interstitial and rewarded state. Times in ms; the last start or end of each kind.
  std::int64_t tFullShow = 0;
  std::int64_t tFull2Show = 0;
  std::int64_t tGiftShow = 0;
  // Start of the show in progress.
  std::int64_t tShowAdsCheckContinue = 0;
  // Kind of the show in progress: 0 interstitial, 1 rewarded.
  int typeFullGift = 0;
  // Calls counted towards the next interstitial / second interstitial. They start high, so
  // the first call of a run passes any numover up to 101.
  int deltaloverCountFull = 100;
  int deltaloverCountFull2 = 100;
  // Load walks: position, list (0 circle, 1 re), tries left.
  int idxFullLoad = 0;
  int stepFullLoad = 0;
  int countFullLoad = 0;
  int idxGiftLoad = 0;
  int stepGiftLoad = 0;
  int countGiftLoad = 0;
  int idxFull2Load = 0;
  // Reload a rotation entry found unloaded during a show walk.
  bool fullIsloadWhenErr = false;
  bool giftIsloadWhenErr = false;
  // The caller's callbacks of the pending load and the show in progress.
  AdCallBack _cbFullLoad;
  AdCallBack _cbGiftLoad;
  AdCallBack _cbFullShow;
  AdCallBack _cbGiftShow;
  // The end of the current show was reported, or the watchdog fired.
  bool isFullCallMissCB = false;
  bool isGiftCallMissCB = false;
  // The background watchdog of the show in progress, per kind: idle; a show started; the
  // application went to the background during it (GameAdsHelperBridge moves it there).
  static constexpr int kWatchIdle = 0;
  static constexpr int kWatchShowing = 1;
  static constexpr int kWatchInBackground = 2;
  int statuschekAdsFullErr = kWatchIdle;
  int statuschekAdsGiftErr = kWatchIdle;

  // Networks.
  void wrapperInitAds();
  void initAds();
  void onAdsInitSuc() override;
  // Configuration.
  void configWithRegion(bool iSFromFir) override;
  void reinit();
  void checkChangeSpecialCon();
  // Switches the interstitial interval and steps by the first special condition whose range
  // holds the launch count (specialType 0) or the play seconds; true when the steps changed.
  bool checkSpecialCon(bool isForceNew);
  void initECPMFloorAdMobMy(bool iSFromFir);
  void initECPMFloorMytarget();
  void initListBN();
  void initListNative();
  void initListFull();
  void initListFull2();
  void initListGift();
  // Day counters.
  void checkTotalShowGiftFull();
  void subCountShowFull();
  void subCountShowGift();

  // "key_mem_rm_ads": with 1, whether rewarded ads are granted (bit value 2 or 4); with
  // anything else, whether any bit is set.
  static bool isRemoveAds(int flagCheckGift);
  static void setRemoveAds(int flag);
  // Keeps the bit values 1 and 2: the subscription bit 4 lapsed.
  static void resetAdsSub();
  // Whether the enable mask turns off a format: 0 banners, 1 interstitials, 2 rewarded.
  bool isDisableAds(int flag) const;
  // Within 240 minutes of the start stored by setStartTimeNoAds (and while that start lies
  // ahead).
  bool isNoAdsTime() const;
  void setStartTimeNoAds();
  // Buys `hours` without ads, counted on the online clock; `result` hears whether the online
  // time was read.
  void removeAdsWithTimeInterval(int hours, std::function<void(bool)> result);
  void checkRemoveAdsInterval();
  bool isRemoveAdsInterval() const;

  // Where the online time comes from: ApiManager unless a test sets another source.
  using TimeOnlineResult = std::function<void(bool ok, std::int64_t timeMs)>;
  std::function<void(TimeOnlineResult)> requestTimeOnline;

  void setIsAdsShowing(bool showing);
  void onGetBanner(int adType, AdScreenRect rect);
  void clearCurrAds();
  // Both do nothing: kept for their callers, they have nothing left to check.
  void checkUseAds() {}
  void checkResumeAudio() {}

  // Open ads and banners.
  int isShowOpenAds(bool isShowFirst);
  // The TopOn adapter's splash ad when network 12 is registered; false otherwise.
  bool showOpenAds();
  // The app-open ad unit: the stored "mem_df0_open_id", else OpenAdIdAndroid.
  std::string openAdId() const;
  // Banners are blocked by the remove-ads flags, the no-ads windows and the enable mask.
  bool isBannerBlocked() const;
  // The normal banner at `location`, over the banner rotation; it waits for onAdsInitSuc
  // when the networks are not initialised yet.
  void showBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int width,
                  float dxCenter) override;
  // One step of the banner walk: the next entry of the circle, then of the re list, until one
  // loads; "ErrShowBanner" when none is left.
  void showBNCircle();
  // The collapsible banner of `placement` through the AdMob adapter; a placement whose flag
  // is 0 gets the normal banner instead (false). True when the request went to the network or
  // waits for it.
  bool showBannerCollapse(const std::string& placement, AD_BANNER_POS location,
                          App_Open_ad_Orien orien, int width, float dxCenter, int dfFlagShow);
  void showBannerRect(const std::string& placement, AD_BANNER_POS location, float width,
                      float dxCenter, float dyVertical, int dfFlagShow);
  // The argument is not used.
  void hideBanner(int type);
  void hideBannerCollapse() override;
  void hideBannerRect();
  void destroyBanner();
  void hideOtherBanner(int typeAdsShow) override;
  void onBannerLoadOk(int adsType) override;
  void onBannerLoadFail(int adsType) override;
  // The placement's flag; one not configured gets `dfValue`, remembered unless it is below 0
  // (then 0).
  int getCfCollapsePlacement(const std::string& placement, int dfValue) override;
  // A JSON object of placement names to flags; other text is ignored.
  void parserConfigCollapse(const std::string& config) override;
  void initMyBanner();
  // A banner size in dp as pixels of this screen: dpi x size / 160.
  static float getBannerSize(int bannersize);
  // The native ad through the legacy AdMob adapter, hosted by `obAds`.
  void showNative(engine::GameObject* obAds, AdCallBack cb);

  // Interstitials. The preload walks every circle entry once from the show position, then
  // every re entry once, and answers AD_LOAD_OK or, after that one pass, AD_LOAD_FAIL.
  void loadFull4ThisTurn(bool isSplash, int level, bool ischecknumover, AdCallBack cb) override;
  void loadFullCircle(bool isSplash, int lv);
  void loadFull2(int level, AdCallBack cb);
  void loadFull2Circle(int lv, AdCallBack cb);
  // 1 may show, 0 not yet (launch, level or time threshold), -1 day cap reached, 2 too soon
  // after the last one.
  int checkShowFull(bool isSplash, int level, bool isCheckDeltaTIme);
  int checkShowFull2(int level);
  bool isFull4Show(bool isOpenAds, bool isAll, bool isExcluse);
  bool isFull24Show(bool isExcluse);
  bool hasFullLoaded(bool excluseImg);
  // The tests of showFull without counting anything.
  bool checkFullWillShow(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse,
                         bool ischecknumover);
  // True only when an interstitial started; `cb` then hears its states (AD_SHOW_MISS_CB when
  // no end came within 3 s). False means no callback follows.
  bool showFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse,
                const std::string& showWhere, bool isShowLoad, bool ischecknumover, AdCallBack cb,
                bool isCheckDeltaTime);
  bool showFullCircle(bool isSplash, const std::string& where, const std::vector<int>& listExcluse,
                      bool isShowLoad, bool isShowOnPlaying, bool ischecknumover);
  bool showFull2(int level, bool isShowLoad, const std::string& showWhere, bool isShowOnPlaying,
                 bool ischecknumover, AdCallBack cb);
  bool showFull2Circle(bool isSplash, const std::string& where, const std::vector<int>& listExcluse,
                       bool isShowLoad);
  void setTimeShowFull();
  // The 3 s watchdog: AD_SHOW_MISS_CB once when no end of the interstitial was reported.
  void waitCheckCbFullErr();

  // Rewarded ads.
  void loadGift4ThisTurn(int lv, AdCallBack cb) override;
  void loadGiftCircle(int lv);
  bool isGift4Show(bool isAll);
  int checkShowGift();
  // 0 shown (or granted without a show: `cb` hears AD_REWARD_OK at once); -1 too soon or day
  // cap reached, -2 nothing loaded, -3 another show in progress, -4 rewarded ads disabled.
  int showGift(int lv, const std::string& showWhere, AdCallBack cb);
  int showGiftGuide(int lv, const std::string& showWhere, AdCallBack cb);
  bool showGiftCircle();
  void waitCheckCbGiftErr();

  // The transition backdrop and the counting shared by both kinds.
  void showTransFullGift();
  void onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2);
  static void logCountTotal();
  void checkLogVipAds();
  // The background watchdog: for each kind whose state is a show that never left the
  // foreground (ShowErr) or one that went to the background and came back (CloseErr), the
  // state goes idle and the caller hears AD_SHOW_MISS_CB, once per show like the 3 s
  // watchdog. GameAdsHelperBridge calls the second 2 s after the return; nothing calls the
  // first on its own.
  void waitStatusAdsShowErr();
  void waitStatusAdsCloseErr();

  // The development hooks: empty on purpose. The simulated ad screens (AdsEditorCtr) answer
  // no call of the mediation; a development build binds them to keys of their own instead.
  void loadFullEditor() {}
  void showFullEditor() {}
  void loadGiftEditor() {}
  void showGiftEditor() {}

 protected:
  // The first facade: registry, configuration from the store, counters. A later one does
  // nothing.
  void awake() override;
  // Lists, day counters, special conditions, network initialisation.
  void start() override;
  // Rebuilds the lists when an adapter's network became usable after the first frame.
  void update() override;
  void onDestroy() override;

 private:
  void registerAdapters();
  void rebuildAllLists();
  void fillList(std::vector<AdsBase*>& list, const std::vector<int>& ids, bool enabledOnly,
                std::string& logText, const char* format);
  void addAllEnabled(std::vector<AdsBase*>& list, std::string& logText, const char* format);
  // Rebuilds a rotation: its circle (every enabled network when none is named) and its "re"
  // list; returns the log text of both.
  std::string fillRotation(std::vector<AdsBase*>& circle, std::vector<AdsBase*>& re,
                           const std::vector<int>& circleIds, const std::vector<int>& reIds,
                           bool enabledOnly);
  void onTimeOnline(bool ok, std::int64_t timeMs);
  engine::Routine waitInitAdsSuc();
  engine::Routine waitIdfaThenInitAds();
  engine::Routine loadStart();
  engine::Routine retryCheckRemoveAdsInterval();
  // The banner reload watchdog: every 20 s of real time while ads are not removed.
  engine::Routine reloadBanner();
  void hideBannerBackdrop();
  // What one walk step's network answers.
  AdCallBack bannerWalkRelay();

  struct FullShowArgs {
    std::string where;
    bool isShowLoad = false;
    bool isShowOnPlaying = false;
    bool ischecknumover = false;
  };
  // Either interstitial list is empty.
  bool isFullBlocked() const;
  int numoverOf(int level) const;
  std::int64_t elapsedSinceOpen();
  bool isExcluded(AdsBase* adapter, const std::vector<int>& listExcluse) const;
  // The interstitial walk over a circle: excluded entries passed over, an empty one reloaded.
  RoundRobinWalk fullWalk(const std::vector<int>& listExcluse, bool reloadMaxToo, bool logReload,
                          std::function<bool(AdsBase*)> start);
  // What a show's start changes, done before the network is asked (a network may report the
  // end before its show call returns) and given back when it refuses the show.
  enum class ShowKind { Full, Full2, Gift };
  struct ShowStartUndo {
    // The show's start put the wait popup up; one already up stays.
    bool openedWaitPopup = false;
    int countFullShowOfDay = 0;
    int countGiftShowOfDay = 0;
    bool isShowFulled = false;
    bool isAdsShowing = false;
    int typeFullGift = 0;
    std::int64_t tFullShow = 0;
    std::int64_t tFull2Show = 0;
    std::int64_t tGiftShow = 0;
    std::int64_t tShowAdsCheckContinue = 0;
    bool isFullCallMissCB = false;
    bool isGiftCallMissCB = false;
    int statuschekAdsFullErr = kWatchIdle;
    int statuschekAdsGiftErr = kWatchIdle;
  };
  ShowStartUndo beginShow(ShowKind kind, bool waitPopup);
  void undoShow(const ShowStartUndo& undo);
  // The gates of an interstitial show before its own check, in their order: remove-ads,
  // no-ads windows and the mask (and, for a show, the remove-ads interval), the
  // show-while-playing switch, the 30 s guard, the calls between interstitials. A show
  // (`isShow`) counts the call and frees a guard that ran out; the dry run only compares.
  bool passesFullGates(bool isSplash, int level, bool isShowOnPlaying, bool ischecknumover,
                       bool isShow);
  // Starts the entry's interstitial, the first or the chained second one (`kind`), and does
  // the bookkeeping of a started show; false when the adapter refused it.
  bool startFull(AdsBase* adapter, const FullShowArgs& args, ShowKind kind, bool high);
  bool startGift(AdsBase* adapter, bool high);
  AdCallBack fullRelay(FullShowArgs args);
  AdCallBack full2Relay();
  AdCallBack giftRelay();
  // What follows a started interstitial, first or second: the call count back to 0, the
  // counting and logging, the 3 s watchdog and CBShowFullGift.
  void countFullStarted(const std::string& showWhere);
  // The 3 s watchdogs, on the callback queue (real time, which a frozen game clock does not
  // stop).
  void scheduleWatchdog(bool full);
  // Each kind whose background watchdog is at `watchState` goes idle and reports a missed end.
  void reportMissedEndAt(int watchState);
  void logEvent(const std::string& name);
  // The device is known to be offline.
  static bool isOffline();
  // Loads walked this pass, so synchronous failures cannot walk the second list for ever.
  int full2LoadTries_ = 0;

  bool isFirst_ = false;
  bool started_ = false;
  // Each registered adapter's isEnable as last seen, in registry order.
  std::vector<bool> enabledSeen_;
};

}  // namespace rodove::sdk
