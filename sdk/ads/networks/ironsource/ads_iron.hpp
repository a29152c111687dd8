#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.hpp"
#include "sdk/ads/ads_base.hpp"

namespace engine {
class Scene;
}

namespace platform::ironsource {
struct IronSourceImpressionData;
}

namespace rodove::sdk {

// The adapter of the ironSource mediation SDK (network type 3, "iron"): the privacy metadata
// and the consent flag, the SDK's one initialisation per run, one standard banner,
// interstitials and rewarded videos, and the revenue of every impression for the ad-revenue
// analytics. No collapsible, rectangle or native banner.
//
// Threads: the SDK raises its events on a thread of its own and the consent answer may be
// raised anywhere; each handler below is put on AdsProcessCB and runs on the main thread,
// where everything else here runs. Load answers reach the callbacks from those handlers;
// show, close and reward results and every retry are queued once more (show results at once,
// retries after 1 s).
class AdsIron : public AdsBase {
 public:
  // Real seconds: the SDK is initialised this long after InitAds when no consent is stored
  // and the dialog was never shown, unless a consent answer comes first.
  static constexpr double kWaitInitSeconds = 30.0;
  // A banner load the SDK never answers is destroyed after this long, then retried 2 s later.
  static constexpr double kBannerWatchSeconds = 85.0;
  static constexpr double kBannerRetryAfterWatchSeconds = 2.0;
  // A banner moved to another place loads again this long after the old one went.
  static constexpr double kBannerReloadAfterDestroySeconds = 0.25;
  // Load retries go through the queue after this long.
  static constexpr float kRetrySeconds = 1.0f;
  // The preload through the facade once the SDK has initialised.
  static constexpr float kPreloadAfterInitSeconds = 0.1f;
  // A rewarded load checks for an available video at once and then this often, this many
  // times: 20 s at most.
  static constexpr double kGiftCheckSeconds = 0.5;
  static constexpr int kGiftChecks = 40;
  // The level of the preloads after initialisation.
  static constexpr int kPreloadLevel = 99;
  // Ages of a child-directed user (the stored "mem_age_child").
  static constexpr int kChildAgeFrom = 6;
  static constexpr int kChildAgeTo = 12;

  // The factory of the network list: the adapter on an object of its own.
  static AdsBase* create(engine::Scene& scene);

  AdsIron();
  ~AdsIron() override;

  // Banner load watch: 0 nothing pending, 1 a load sent and unanswered, -1 the SDK has
  // answered a banner load.
  int statusLoadBanner = 0;
  // The position asked for the banner being loaded or shown; -1 none.
  int posBnCurr = -1;
  bool isAdsInited = false;
  // InitAds has run: the privacy settings are in place.
  bool isAllowInit = false;
  static bool isInitAds;
  static bool isCallInit;

  std::string getname() override { return "iron"; }
  void tryLoadBanner() override;
  void loadBanner(AdCallBack cb) override;
  bool showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) override;
  void hideBanner() override;
  void destroyBanner() override;
  void clearCurrFull() override;
  void tryLoadFull() override;
  void loadFull(AdCallBack cb) override;
  bool showFull(AdCallBack cb) override;
  void clearCurrGift() override {}
  void tryloadGift() override;
  void loadGift(AdCallBack cb) override;
  bool showGift(AdCallBack cb) override;
  void InitAds() override;
  void AdsAwake() override;

  // The consent answer (GameAdsHelperBridge::CBRequestGDPR), on the main thread.
  void onShowCmp(int state, const std::string& des);
  // Initialises the SDK unless that was done in this run.
  void checkInit();

 protected:
  void onApplicationPause(bool paused) override;

 private:
  // The SDK's events, on the main thread.
  void onSdkInitializationCompleted();
  void onImpressionDataReady(const platform::ironsource::IronSourceImpressionData* data);
  void onBannerLoaded();
  void onBannerLoadFailed();
  void onBannerScreenPresented();
  void onFullReady();
  void onFullLoadFailed();
  void onFullOpened();
  void onFullShowFailed();
  void onFullClosed();
  void onGiftOpened();
  void onGiftClosed();
  void onGiftAvailable();
  void onGiftUnavailable();
  void onGiftRewarded();
  void onGiftShowFailed();
  // Subscribes the handlers above to the SDK's events (never removed).
  void subscribeEvents();
  // Puts `handler` on AdsProcessCB for the adapter, dropped when it has gone meanwhile.
  static void runOnMain(std::weak_ptr<AdsIron*> self, void (AdsIron::*handler)());

  // The stored consent answer is applied to the SDK: a child-directed user never gets it on.
  void applyConsent(bool granted);
  // The user is 6 to 12 ("mem_age_child", read once).
  bool childDirected();
  // The facade asks for a high-priority AdMob banner: ours stays hidden.
  static bool admobHighBannerShows();
  // Puts ours on screen unless it is already there.
  void revealBanner();
  void hideForAdmobHigh(const char* log);
  // Counts a try of the format (`tries`) and tries again (`tryLoad`) through the queue
  // after kRetrySeconds.
  void retryLater(int AdsBase::*tries, void (AdsIron::*tryLoad)());
  // Takes `slot` out and reports `state` to it when it was set.
  static void report(AdCallBack& slot, AD_State state);
  // Queues `state` to the callback stored when the event came.
  static void queue(const AdCallBack& cb, AD_State state);

  engine::Routine WaitInit();
  engine::Routine Wait4AllowInit();
  engine::Routine waitCheckLoadBannerErr();
  engine::Routine waitLoadBannerWhenDestroy(AdCallBack cb);
  engine::Routine waitGiftReady();

  std::optional<int> age_;
  // Lives exactly as long as this adapter: queued work holds it weakly.
  std::shared_ptr<AdsIron*> self_ = std::make_shared<AdsIron*>(this);
};

}  // namespace rodove::sdk
