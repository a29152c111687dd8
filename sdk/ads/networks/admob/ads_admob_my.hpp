#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"
#include "sdk/ads/ads_base.hpp"
#include "sdk/ads/ads_ecpm.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

class AdsAdmobMyBridge;

// The AdMob adapter ("adsmobMy", network key 0): banners, interstitials and rewarded ads of
// the normal-tier plugin instance, reached through AdsAdmobMyBridge. Each format walks a
// ladder of price floors from remote configuration, ending with the adapter's default id; an
// ad loaded from a high-priority floor is offered ahead of every other network
// (getFullLoaded / getGiftLoaded answer 2). The bridge raises its events on the main
// thread, and every show result reaches the caller through AdsProcessCB. Main thread.
class AdsAdmobMy : public AdsBase {
 public:
  AdsAdmobMy();

  // Builds the normal tier's bridge (once) and the adapter, each on an object of its own,
  // the bridge kept across scene loads. Main thread.
  static AdsBase* CreateInScene(engine::Scene& scene);

  ListAdsGroup listBannerGroup;
  ListAdsGroup listBannerClGroup;
  ListAdsGroup listBannerRectGroup;
  ListAdsECPM listFullEcpm;
  ListAdsECPM listGiftEcpm;
  float bnDxCenter = 0.0f;
  float bnClDxCenter = 0.0f;
  float bnRectDxCenter = 0.0f;
  float bnRectDyVertical = 0.0f;
  bool isShowHighPriorityBanner = false;
  // The load in flight or loaded came from a high-priority floor.
  bool isBannerHigh = false;
  bool isFullHigh = false;
  bool isGiftHigh = false;
  // Seconds; -1: stopped.
  float tShowBannerNm = -1.0f;
  float tShowBannerCl = -1.0f;
  float tShowBannerRect = -1.0f;
  float tChangeCl2Nm = -1.0f;
  int flagChangecl2Nm = 0;
  bool isShowingCollapse = false;
  int statusShowCl = 0;
  int StatusClViewShow = 0;
  // The format's ladder was rebuilt since its walk last started: the next load failure
  // restarts the walk at floor 0.
  bool bnnmisnew = true;
  bool bnclisnew = true;
  bool bnrectisnew = true;
  bool fullisnew = true;
  bool giftisnew = true;
  // Set until the ladders are first built from the configuration.
  bool isdoinit = true;

  std::string getname() override { return "adsmobMy"; }
  void InitAds() override;
  void AdsAwake() override;
  // Rebuilds the ladders whose remote floor strings hold something new.
  void checkFloorInitRemote();

  // The three banner kinds, each over its ladder of floor groups.
  enum class BannerKindId { Normal, Collapse, Rect };
  void tryLoadBanner() override;
  void loadBanner(AdCallBack cb) override;
  bool showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) override;
  void hideBanner() override;
  // Keeps the floors' loaded marks.
  void destroyBanner() override;
  // Only while the banner ladder has a high-priority group.
  void showBannerHighPriority(int pos, int width, AdCallBack cb, float dxCenter) override;
  void tryLoadCollapseBanner() override;
  void loadCollapseBanner(AdCallBack cb) override;
  bool showCollapseBanner(const std::string& placement, int pos, int width, float dxCenter,
                          AdCallBack cb) override;
  // Stops the collapsible banner's timers too.
  void hideCollapseBanner() override;
  void destroyCollapseBanner() override;
  void tryLoadRectBanner() override;
  void loadRectBanner(AdCallBack cb) override;
  // With no rectangle floors, AD_LOAD_FAIL at the next drain and nothing sent.
  bool showRectBanner(int pos, float width, float dxCenter, float dyVertical,
                      AdCallBack cb) override;
  void hideRectBanner() override;
  void destroyRectBanner() override;

  void clearCurrFull() override;
  void tryLoadFull() override;
  void loadFull(AdCallBack cb) override;
  bool showFull(AdCallBack cb) override;
  int getFullLoaded() override;
  void clearCurrGift() override;
  void tryloadGift() override;
  void loadGift(AdCallBack cb) override;
  bool showGift(AdCallBack cb) override;
  int getGiftLoaded() override;

  // The bridge's events, on the main thread.
  void OnInterstitialLoadedEvent();
  void OnInterstitialFailedEvent(const std::string& err);
  void OnInterstitialDisplayedEvent();
  void onInterstitialFailedToShow(const std::string& err);
  void OnInterstitialDismissedEvent();
  void OnInterstitialAdPaidEvent(int precisionType, const std::string& currencyCode,
                                 std::int64_t valueMicros);
  void OnRewardedAdLoadedEvent();
  void OnRewardedAdFailedEvent(const std::string& err);
  void OnRewardedAdDisplayedEvent();
  void OnRewardedAdFailedToDisplayEvent(const std::string& err);
  void OnRewardedAdDismissedEvent();
  void OnRewardedAdReceivedRewardEvent();
  void OnRewardedAdPaidEvent(int precisionType, const std::string& currencyCode,
                             std::int64_t valueMicros);
  void OnBannerAdLoadedEvent();
  void OnBannerAdLoadFailedEvent(const std::string& err);
  void OnBannerImpression();
  void OnBannerAdPaidEvent(int precisionType, const std::string& currencyCode,
                           std::int64_t valueMicros);
  void OnBannerClAdLoadedEvent();
  void OnBannerClAdLoadFailedEvent(const std::string& err);
  void OnBannerClImpression() {}
  void OnBannerClOpen();
  void OnBannerClClick();
  void OnBannerClClose();
  void OnBannerClAdPaidEvent(int precisionType, const std::string& currencyCode,
                             std::int64_t valueMicros);
  void OnBannerRectAdLoadedEvent();
  void OnBannerRectAdLoadFailedEvent(const std::string& err);
  void OnBannerRectImpression() {}
  void OnBannerRectAdPaidEvent(int precisionType, const std::string& currencyCode,
                               std::int64_t valueMicros);

 protected:
  // Each frame: the banner timers.
  void update() override;
  // The first frame: hears the bridge's events and sends the build's test devices.
  void start() override;
  // Stops hearing the bridge as soon as the adapter is destroyed (a destroyed one is disabled
  // at once and freed at the end of the frame).
  void onDisable() override;
  void onDestroy() override;

 private:
  // The banner kinds' shared steps (ads_admob_my_banner.cpp).
  struct BannerKind;
  static const BannerKind& kindOf(BannerKindId id);
  // The ladder's current group, its indexes brought back in range; null without floors.
  static ListAdsECPM* currentGroup(ListAdsGroup& ladder);
  void sendLoad(const BannerKind& k, const std::string& adsId);
  void sendShow(const BannerKind& k, const std::string& adsId);
  void bannerLoad(const BannerKind& k, AdCallBack cb);
  void bannerTry(const BannerKind& k);
  void bannerLoaded(const BannerKind& k);
  void bannerLoadFailed(const BannerKind& k);
  bool bannerShow(const BannerKind& k, AdCallBack cb);
  engine::Routine bannerReload(BannerKindId id);
  // A high-priority AdMob banner is up, ahead of the other networks' banners.
  bool isHighBannerUp(const ListAdsGroup& ladder, const ListAdsECPM& group) const;
  static void takeAndCall(AdCallBack& slot, AD_State state);
  // The reload timers and the collapsible banner's switch; each frame.
  void stepBannerTimers();
  void switchCollapseToNormal();
  void onBannerPaid(BannerKindId id, int precisionType, const std::string& currencyCode,
                    std::int64_t valueMicros);
  // The bridge's banner events, added to the subscriptions at the first frame.
  void hearBanners();
  // One format's load walk over its ladder: the fields it moves and how it loads a floor.
  // The interstitial's wraps a floor index past the ladder to the first floor and loads only
  // an AdMob ad unit; the rewarded one does neither.
  struct Walk {
    ListAdsECPM& ladder;
    bool& isnew;
    int& tries;
    AdCallBack& cbLoad;
    bool& loading;
    bool& loaded;
    bool& high;
    std::string& loadedId;
    void (AdsAdmobMyBridge::*send)(const std::string& adsId);
    bool interstitial;
  };
  Walk fullWalk();
  Walk giftWalk();
  void startLoad(const Walk& walk, AdCallBack cb);
  void tryLoad(const Walk& walk);
  void loaded(const Walk& walk);
  void loadFailed(const Walk& walk, void (AdsAdmobMy::*retry)());
  static int loadedLevel(const Walk& walk);

  void buildLadders();
  void buildFullLadder();
  void buildGiftLadder();
  // Runs `step` after `seconds`, unless this adapter is gone by then.
  void later(float seconds, void (AdsAdmobMy::*step)());
  void retryLastFullFloor();
  void retryLastGiftFloor();

  // The ad unit of the floor that loaded the current ad, and of the one being shown: what
  // the paid event reports.
  std::string fullLoadedId_;
  std::string fullShownId_;
  std::string giftLoadedId_;
  std::string giftShownId_;
  void stopHearing();

  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace rodove::sdk
