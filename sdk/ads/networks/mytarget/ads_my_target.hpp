#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "sdk/ads/ads_base.hpp"
#include "sdk/ads/ads_ecpm.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

class AdsMyTargetBridge;

// The myTarget adapter: it walks price-floor ladders of myTarget ad-unit ids (the configured
// ids in order, then the default id of the format) through AdsMyTargetBridge and reports the
// outcome to the stored callbacks. Main thread; the bridge raises its events there. Load
// results are reported from the raised events; show results, retries and the banner walk's
// last report go through AdsProcessCB. Paid events are heard and dropped: myTarget
// impressions log no revenue.
//
// A floor without an id and a floor that cannot be sent for want of a bridge fail as the
// plugin's load failure would, so every load ends with an answer; without a bridge shows
// return false.
class AdsMyTarget final : public AdsBase {
 public:
  // The bridge (once) and the adapter on objects of their own; the factory of the network
  // list. Main thread.
  static AdsBase* create(engine::Scene& scene);

  AdsMyTarget();

  ListAdsECPM listBannerEcpm;
  ListAdsECPM listFullEcpm;
  ListAdsECPM listGiftEcpm;
  // The banner's offset from the screen centre, from the last showBanner.
  float _membnDxCenter = 0.0f;
  // The bridge handlers are subscribed.
  bool __isInit = false;

  // The same name as the AdMob adapter's.
  std::string getname() override { return "adsmobMy"; }
  void tryLoadBanner() override;
  void loadBanner(AdCallBack cb) override;
  bool showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) override;
  void hideBanner() override;
  void destroyBanner() override;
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
  void InitAds() override;
  void AdsAwake() override;

  // The ladders from the facade's configuration; also called when its floors change.
  void initBanner();
  void initFull();
  void initGift();

 protected:
  // Before the first frame: with a configuration, the ladders and the bridge handlers.
  void start() override;
  void onDestroy() override;

 private:
  void subscribe();
  void unsubscribe();
  // The bridge to send to; null (logged with `what`) when there is none.
  AdsMyTargetBridge* bridge(const char* what);
  // Runs `action` from AdsProcessCB after `seconds`, unless the adapter is gone by then.
  void queue(std::function<void()> action, float seconds = 0.0f);
  // Takes `cb` out of `slot` and reports `state` to it.
  static void report(AdCallBack& slot, AD_State state);

  void onBannerLoaded();
  void onBannerLoadFail(const std::string& err);
  void onFullLoaded();
  void onFullLoadFail(const std::string& err);
  void onFullShowed();
  void onFullFailedToShow(const std::string& err);
  void onFullDismissed();
  void onGiftLoaded();
  void onGiftLoadFail(const std::string& err);
  void onGiftShowed();
  void onGiftReward();
  void onGiftFailedToShow(const std::string& err);
  void onGiftDismissed();

  // The handlers on the bridge's events, removed when the adapter goes.
  std::vector<std::function<void()>> unsubscribers_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace rodove::sdk
