#include <memory>

#include "engine/core/log.hpp"
#include "platform/ironsource/iron_source_agent.hpp"
#include "platform/ironsource/iron_source_events.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/ironsource/ads_iron.hpp"
#include "sdk/core/du_viviriv.hpp"

namespace rodove::sdk {

using namespace platform::ironsource;

void AdsIron::runOnMain(std::weak_ptr<AdsIron*> self, void (AdsIron::*handler)()) {
  AdsProcessCB::Enqueue([self = std::move(self), handler] {
    if (auto adapter = self.lock()) ((*adapter)->*handler)();
  });
}

void AdsIron::subscribeEvents() {
  // The SDK's thread only queues; the handlers run on the main thread.
  const std::weak_ptr<AdsIron*> self = self_;
  const auto on = [self](auto& event, void (AdsIron::*handler)()) {
    event.subscribe([self, handler](auto&&...) { runOnMain(self, handler); });
  };
  on(IronSourceEvents::onSdkInitializationCompletedEvent(), &AdsIron::onSdkInitializationCompleted);
  IronSourceEvents::onImpressionDataReadyEvent().subscribe(
      [self](std::shared_ptr<const IronSourceImpressionData> d) {
        AdsProcessCB::Enqueue([self, d = std::move(d)] {
          if (auto adapter = self.lock()) (*adapter)->onImpressionDataReady(d.get());
        });
      });
  on(IronSourceBannerEvents::onAdLoadedEvent(), &AdsIron::onBannerLoaded);
  on(IronSourceBannerEvents::onAdLoadFailedEvent(), &AdsIron::onBannerLoadFailed);
  on(IronSourceBannerEvents::onAdScreenPresentedEvent(), &AdsIron::onBannerScreenPresented);
  on(IronSourceInterstitialEvents::onAdReadyEvent(), &AdsIron::onFullReady);
  on(IronSourceInterstitialEvents::onAdLoadFailedEvent(), &AdsIron::onFullLoadFailed);
  on(IronSourceInterstitialEvents::onAdShowFailedEvent(), &AdsIron::onFullShowFailed);
  on(IronSourceInterstitialEvents::onAdOpenedEvent(), &AdsIron::onFullOpened);
  on(IronSourceInterstitialEvents::onAdClosedEvent(), &AdsIron::onFullClosed);
  on(IronSourceRewardedVideoEvents::onAdOpenedEvent(), &AdsIron::onGiftOpened);
  on(IronSourceRewardedVideoEvents::onAdClosedEvent(), &AdsIron::onGiftClosed);
  on(IronSourceRewardedVideoEvents::onAdAvailableEvent(), &AdsIron::onGiftAvailable);
  on(IronSourceRewardedVideoEvents::onAdUnavailableEvent(), &AdsIron::onGiftUnavailable);
  on(IronSourceRewardedVideoEvents::onAdRewardedEvent(), &AdsIron::onGiftRewarded);
  on(IronSourceRewardedVideoEvents::onAdShowFailedEvent(), &AdsIron::onGiftShowFailed);
}

void AdsIron::onImpressionDataReady(const IronSourceImpressionData* data) {
  if (!data) return;
  if (!data->revenue) {
    engine::logWarning("mysdk: ads iron impression without a revenue value, not logged");
    return;
  }
  // The SDK's application key goes as the ad unit id, as the revenue log has always had it.
  DUViviriv::logEventAdsPaidIron(appId, data->adNetwork, data->adUnit, data->instanceName,
                                 *data->revenue, data->country, data->placement);
  if (admobHighBannerShows()) {
    hideForAdmobHigh("mysdk: ads iron irOnImpressionDataReadyEvent hide 4 amob high");
  }
}

}  // namespace rodove::sdk
