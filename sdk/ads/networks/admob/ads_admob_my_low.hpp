#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/ads/ads_base.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The low-tier AdMob adapter ("adsmobMyLow", network key 10): one fixed ad unit per format
// (banner, interstitial, rewarded) through the plugin's second instance, reached through
// AdsAdmobMyLowBridge; no floors, no high priority, no collapsible or rectangle banner. Its
// plugin loads a banner by being asked to show it. Main thread.
class AdsAdmobMyLow : public AdsBase {
 public:
  // A failed banner load is tried again after this long, toTryLoad times in all.
  static constexpr float kBannerRetrySeconds = 1.0f;

  AdsAdmobMyLow();

  // Builds the low tier's bridge (once) and the adapter, each on an object of its own, the
  // bridge kept across scene loads. Main thread.
  static AdsBase* CreateInScene(engine::Scene& scene);

  // The horizontal offset of the last banner show.
  float _membnDxCenter = 0.0f;

  std::string getname() override { return "adsmobMyLow"; }
  // Only allow the network; this tier never initialises its plugin instance.
  void InitAds() override { isEnable = true; }
  void AdsAwake() override { isEnable = true; }

  void tryLoadBanner() override;
  void loadBanner(AdCallBack cb) override;
  // Always false: the banner is placed once it has loaded, which `cb` hears.
  bool showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) override;
  void hideBanner() override;
  void destroyBanner() override;

  void clearCurrFull() override;
  void tryLoadFull() override;
  void loadFull(AdCallBack cb) override;
  bool showFull(AdCallBack cb) override;
  void clearCurrGift() override;
  void tryloadGift() override;
  void loadGift(AdCallBack cb) override;
  bool showGift(AdCallBack cb) override;

  void OnBannerAdLoadedEvent();
  void OnBannerAdLoadFailedEvent(const std::string& err);
  void OnBannerAdPaidEvent(int precisionType, const std::string& currencyCode,
                           std::int64_t valueMicros);
  void OnInterstitialLoadedEvent();
  void OnInterstitialFailedEvent(const std::string& err);
  void OnInterstitialDisplayedEvent();
  void onInterstitialFailedToShow(const std::string& err);
  void OnInterstitialDismissedEvent();
  void OnInterstitialAdPaidEvent(int precisionType, const std::string& currencyCode,
                                 std::int64_t valueMicros);
  void OnRewardedAdLoadedEvent();
  void OnRewardedAdFailedEvent(const std::string& err);
  void OnRewardedAdFailedToDisplayEvent(const std::string& err);
  void OnRewardedAdDisplayedEvent();
  void OnRewardedAdDismissedEvent();
  void OnRewardedAdReceivedRewardEvent();
  void OnRewardedAdPaidEvent(int precisionType, const std::string& currencyCode,
                             std::int64_t valueMicros);

 protected:
  // The first frame: takes the stored full-image id and hears the low bridge.
  void start() override;
  // Stops hearing the bridge as soon as the adapter is destroyed.
  void onDisable() override;
  void onDestroy() override;

 private:
  // Runs `step` after `seconds`, unless this adapter is gone by then.
  void later(float seconds, void (AdsAdmobMyLow::*step)());
  void retryBanner();
  void retryFull();
  void retryGift();
  void stopHearing();

  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace rodove::sdk
