#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "sdk/ads/ad_state.hpp"
#include "sdk/ads/banner_info.hpp"

namespace engine {
class GameObject;
}

class AdsNativeAdmob;

namespace rodove::sdk {

class AdsHelperHooks;

// The base of every ad network adapter: the contract between the facade and the networks.
// The facade drives an adapter only through the operations below; the adapter answers only
// through the AdCallBack it was given and the facade's hooks. Main thread: an adapter that
// hears from its network on another thread puts the work on AdsProcessCB first.
//
// A concrete adapter sets its scene values (adsType, the default ids) in its constructor;
// when the component wakes, the ids in use are taken from the store or those defaults.
class AdsBase : public engine::Component {
 public:
  AdsBase();

  // Set per adapter; only toTryLoad is written by code (here).
  AdsHelperHooks* advhelper = nullptr;
  int toTryLoad = 1;
  // The network type id, the adapter's key in the facade's registry.
  int adsType = 0;
  std::string android_app_id, android_bn_id, android_bncl_id, android_native_id, android_full_id,
      android_gift_id;
  // Kept for the iOS build; not used on Android.
  std::string ios_app_id, ios_bn_id, ios_bncl_id, ios_native_id, ios_full_id, ios_gift_id;
  // The ids in use, filled at start-up.
  std::string appId, bannerId, bannerCollapseId, nativeId, fullId, giftId;
  // The network is initialised and may be used; set by the adapter.
  bool isEnable = false;
  // Load times in milliseconds, and tries.
  std::int64_t timeLoadBN = 0;
  int BNTryLoad = 0;
  std::int64_t timeLoadBNCollaspe = 0;
  int BNTryLoadCollapse = 0;
  std::int64_t timeLoadBNRect = 0;
  int BNTryLoadRect = 0;
  int bnWidth = 0;
  int bnClWidth = 0;
  float bnRectWidth = 0.0f;
  BannerInfo bannerInfo;
  AdCallBack cbBanner;
  BannerInfo bannerClInfo;
  AdCallBack cbBannerCollapse;
  BannerInfo bannerRectInfo;
  AdCallBack cbBannerRect;
  bool isNTLoading = false;
  bool isNTloaded = false;
  int NTTryLoad = 0;
  AdCallBack cbNative;
  bool isFullLoading = false;
  bool isFullLoaded = false;
  std::int64_t timeLoadFull = 0;
  int FullTryLoad = 0;
  AdCallBack cbFullLoad;
  AdCallBack cbFullShow;
  // The network serving the interstitial: adsType, unless the adapter mediates others.
  int adsFullSubType = 0;
  bool isGiftLoading = false;
  bool isGiftLoaded = false;
  std::int64_t timeLoadGift = 0;
  int tLoadGiftErr = 15;
  int GiftTryLoad = 0;
  // The current rewarded ad has granted its reward.
  bool isRewardCom = false;
  AdCallBack cbGiftLoad;
  AdCallBack cbGiftShow;
  // Free for adapters.
  std::int64_t timecall = 0;

  // The overridable operations, in slot order. Loads keep `cb` (may be empty) and answer
  // AD_LOAD_OK, AD_LOAD_FAIL or AD_LOAD_OK_WAIT, though an adapter may keep one without
  // answering. A show returns whether it started; after true the stored callback receives
  // AD_SHOW, then for rewarded ads the reward state, then AD_CLOSE, or AD_SHOW_FAIL; after
  // false no callback follows.
  virtual std::string getname() = 0;
  virtual void tryLoadBanner() = 0;
  virtual void loadBanner(AdCallBack cb) = 0;
  virtual bool showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) = 0;
  virtual void hideBanner() = 0;
  virtual void destroyBanner() = 0;
  // The formats below do nothing here: an adapter overrides those its network serves.
  virtual void tryLoadCollapseBanner() {}
  virtual void loadCollapseBanner(AdCallBack /*cb*/) {}
  // Without collapsible banners: AD_LOAD_FAIL to `cb` at once, false.
  virtual bool showCollapseBanner(const std::string& placement, int pos, int width, float dxCenter,
                                  AdCallBack cb);
  virtual void hideCollapseBanner() {}
  virtual void destroyCollapseBanner() {}
  virtual void tryLoadRectBanner() {}
  virtual void loadRectBanner(AdCallBack /*cb*/) {}
  // Without rectangle banners: AD_LOAD_FAIL to `cb` at once, false.
  virtual bool showRectBanner(int pos, float width, float dxCenter, float dyVertical,
                              AdCallBack cb);
  virtual void hideRectBanner() {}
  virtual void destroyRectBanner() {}
  virtual void tryLoadNative() {}
  // `obAds` hosts the native ad.
  virtual void loadNative(engine::GameObject* /*obAds*/, AdCallBack /*cb*/) {}
  virtual bool showNative(engine::GameObject* /*obAds*/, AdCallBack /*cb*/) { return false; }
  virtual void showBannerHighPriority(int /*pos*/, int /*width*/, AdCallBack /*cb*/,
                                      float /*dxCenter*/) {}
  virtual void freeNative(AdsNativeAdmob* /*adsNative*/) {}
  // The splash ad, which only the TopOn adapter serves; whether it started.
  virtual bool showSplashAds() { return false; }
  virtual void freeAllNative() {}
  virtual void clearCurrFull() = 0;
  virtual void tryLoadFull() = 0;
  virtual void loadFull(AdCallBack cb) = 0;
  virtual bool showFull(AdCallBack cb) = 0;
  virtual void clearCurrGift() = 0;
  virtual void tryloadGift() = 0;
  virtual void loadGift(AdCallBack cb) = 0;
  virtual bool showGift(AdCallBack cb) = 0;
  // Called once by the facade when it initialises the networks; sets isEnable when the
  // network may be used.
  virtual void InitAds() = 0;
  // Called at the end of the start-up.
  virtual void AdsAwake() = 0;
  // 0 nothing loaded, 1 loaded, 2 loaded from a high-priority floor (shown ahead of the
  // rotation).
  virtual int getFullLoaded() { return isFullLoaded ? 1 : 0; }
  virtual int getGiftLoaded() { return isGiftLoaded ? 1 : 0; }

  // Ids of 3 characters or fewer are ignored; others are taken and stored for the next
  // start-up under "mem_df<adsType>_bn_id", "..._full_id", "..._gift_id".
  void setBannerId(const std::string& adid);
  void setFullId(const std::string& adid);
  void setGiftId(const std::string& adid);
  const std::string& getFullId() const { return fullId; }
  const std::string& getGiftId() const { return giftId; }

  // Adapters call these when an ad closed or failed to show: with the facade's
  // reload-when-close switch on, the preload of the same format runs 2 s later from
  // AdsProcessCB, at the facade's level of the last request.
  void onFullClose();
  void onGiftClose();

 protected:
  // Start-up: the ids in use from the store (or the scene defaults), the load state
  // cleared, then AdsAwake().
  void awake() override;
};

}  // namespace rodove::sdk
