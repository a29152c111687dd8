#pragma once

#include <memory>
#include <string>

#include "sdk/ads/ad_enums.hpp"
#include "sdk/ads/ad_state.hpp"
#include "sdk/ads/object_ads_cf.hpp"

namespace rodove::sdk {

// The side of the ad facade that adapters and the configuration see: the fields they read
// and the hooks they call. AdsHelper implements it; adapters and ObjectAdsCf depend only on
// this, so they stand (and are tested) without the facade. Main thread.
class AdsHelperHooks {
 public:
  AdsHelperHooks();
  AdsHelperHooks(const AdsHelperHooks&) = delete;
  AdsHelperHooks& operator=(const AdsHelperHooks&) = delete;
  virtual ~AdsHelperHooks();

  // The facade in charge (the first one created), or null.
  static AdsHelperHooks* current();

  // Lives exactly as long as this object: whoever holds on to the facade past a delay keeps
  // this and tests it first.
  std::weak_ptr<void> lifeToken() const { return life_; }

  ObjectAdsCf currConfig{"default"};
  // The ironSource-logic switch: 1 puts the high-priority AdMob ad first and turns on the
  // Russian step rewrite.
  int statusLogicIron = 0;
  int levelCurr4Full = 0;
  int levelCurr4Gift = 0;
  App_Open_ad_Orien bnOrien = App_Open_ad_Orien::Orien_Portraid;
  // The AdMob adapter's banner is up (ahead of the other networks' when high).
  bool isShowBNAdsMob = false;
  bool isShowBNAdsMobHigh = false;
  // Adapters queue a reload 2 s after a close when set.
  bool isFullLoadWhenClose = false;
  bool isGiftLoadWhenClose = false;

  virtual void onBannerLoadOk(int adsType) = 0;
  virtual void onBannerLoadFail(int adsType) = 0;
  virtual void hideOtherBanner(int typeAdsShow) = 0;
  virtual void showBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int width,
                          float dxCenter) = 0;
  virtual void hideBannerCollapse() = 0;
  virtual int getCfCollapsePlacement(const std::string& placement, int dfValue) = 0;
  // The collapsible banner placements of remote configuration ("cf_bncl_placement").
  virtual void parserConfigCollapse(const std::string& config) = 0;
  virtual void onAdsInitSuc() = 0;
  virtual void configWithRegion(bool iSFromFir) = 0;
  virtual void loadFull4ThisTurn(bool isSplash, int level, bool ischecknumover, AdCallBack cb) = 0;
  virtual void loadGift4ThisTurn(int lv, AdCallBack cb) = 0;

 protected:
  // The facade that registers first is current() until it goes; a later one is ignored.
  void registerAsCurrent();

 private:
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace rodove::sdk
