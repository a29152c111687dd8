#include "platform/ironsource/iron_source_events.hpp"

#include "engine/core/statics.hpp"

namespace platform::ironsource {
// Each event is forgotten with the rest of the process-wide state when the engine shuts down.
#define IRONSOURCE_EVENT(Owner, Name, ...)                                          \
  engine::SyncEvent<__VA_ARGS__>& Owner::Name() {                                   \
    static engine::SyncEvent<__VA_ARGS__> event;                                    \
    static const bool registered = engine::Statics::onReset([] { event.clear(); }); \
    (void)registered;                                                               \
    return event;                                                                   \
  }

IRONSOURCE_EVENT(IronSourceEvents, onSdkInitializationCompletedEvent)
IRONSOURCE_EVENT(IronSourceEvents, onImpressionDataReadyEvent,
                 std::shared_ptr<const IronSourceImpressionData>)
IRONSOURCE_EVENT(IronSourceBannerEvents, onAdLoadedEvent)
IRONSOURCE_EVENT(IronSourceBannerEvents, onAdLoadFailedEvent, IronSourceError)
IRONSOURCE_EVENT(IronSourceBannerEvents, onAdScreenPresentedEvent)
IRONSOURCE_EVENT(IronSourceInterstitialEvents, onAdReadyEvent)
IRONSOURCE_EVENT(IronSourceInterstitialEvents, onAdLoadFailedEvent, IronSourceError)
IRONSOURCE_EVENT(IronSourceInterstitialEvents, onAdShowSucceededEvent)
IRONSOURCE_EVENT(IronSourceInterstitialEvents, onAdShowFailedEvent, IronSourceError)
IRONSOURCE_EVENT(IronSourceInterstitialEvents, onAdClickedEvent)
IRONSOURCE_EVENT(IronSourceInterstitialEvents, onAdOpenedEvent)
IRONSOURCE_EVENT(IronSourceInterstitialEvents, onAdClosedEvent)
IRONSOURCE_EVENT(IronSourceRewardedVideoEvents, onAdOpenedEvent)
IRONSOURCE_EVENT(IronSourceRewardedVideoEvents, onAdClosedEvent)
IRONSOURCE_EVENT(IronSourceRewardedVideoEvents, onAdAvailableEvent)
IRONSOURCE_EVENT(IronSourceRewardedVideoEvents, onAdUnavailableEvent)
IRONSOURCE_EVENT(IronSourceRewardedVideoEvents, onAdClickedEvent)
IRONSOURCE_EVENT(IronSourceRewardedVideoEvents, onAdRewardedEvent)
IRONSOURCE_EVENT(IronSourceRewardedVideoEvents, onAdShowFailedEvent, IronSourceError)

#undef IRONSOURCE_EVENT

void IronSourceEvents::clearAll() {
  IronSourceEvents::onSdkInitializationCompletedEvent().clear();
  IronSourceEvents::onImpressionDataReadyEvent().clear();
  IronSourceBannerEvents::onAdLoadedEvent().clear();
  IronSourceBannerEvents::onAdLoadFailedEvent().clear();
  IronSourceBannerEvents::onAdScreenPresentedEvent().clear();
  IronSourceInterstitialEvents::onAdReadyEvent().clear();
  IronSourceInterstitialEvents::onAdLoadFailedEvent().clear();
  IronSourceInterstitialEvents::onAdShowSucceededEvent().clear();
  IronSourceInterstitialEvents::onAdShowFailedEvent().clear();
  IronSourceInterstitialEvents::onAdClickedEvent().clear();
  IronSourceInterstitialEvents::onAdOpenedEvent().clear();
  IronSourceInterstitialEvents::onAdClosedEvent().clear();
  IronSourceRewardedVideoEvents::onAdOpenedEvent().clear();
  IronSourceRewardedVideoEvents::onAdClosedEvent().clear();
  IronSourceRewardedVideoEvents::onAdAvailableEvent().clear();
  IronSourceRewardedVideoEvents::onAdUnavailableEvent().clear();
  IronSourceRewardedVideoEvents::onAdClickedEvent().clear();
  IronSourceRewardedVideoEvents::onAdRewardedEvent().clear();
  IronSourceRewardedVideoEvents::onAdShowFailedEvent().clear();
}

}  // namespace platform::ironsource
