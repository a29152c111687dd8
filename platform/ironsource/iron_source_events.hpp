#pragma once

#include <memory>

#include "engine/core/event.hpp"
#include "platform/ironsource/iron_source_types.hpp"

namespace platform::ironsource {

// The SDK's events. It raises them on a thread of its own, so a listener must only hand the
// work over to the main thread. Subscribing is safe from any thread; the listeners are
// forgotten when the engine shuts down (the next run of the program).
struct IronSourceEvents {
  static engine::SyncEvent<>& onSdkInitializationCompletedEvent();
  // Null when the SDK has no record for the impression.
  static engine::SyncEvent<std::shared_ptr<const IronSourceImpressionData>>&
  onImpressionDataReadyEvent();
  // Forgets the listeners of every event of the SDK.
  static void clearAll();
};

struct IronSourceBannerEvents {
  static engine::SyncEvent<>& onAdLoadedEvent();
  static engine::SyncEvent<IronSourceError>& onAdLoadFailedEvent();
  static engine::SyncEvent<>& onAdScreenPresentedEvent();
};

struct IronSourceInterstitialEvents {
  static engine::SyncEvent<>& onAdReadyEvent();
  static engine::SyncEvent<IronSourceError>& onAdLoadFailedEvent();
  static engine::SyncEvent<>& onAdShowSucceededEvent();
  static engine::SyncEvent<IronSourceError>& onAdShowFailedEvent();
  static engine::SyncEvent<>& onAdClickedEvent();
  static engine::SyncEvent<>& onAdOpenedEvent();
  static engine::SyncEvent<>& onAdClosedEvent();
};

struct IronSourceRewardedVideoEvents {
  static engine::SyncEvent<>& onAdOpenedEvent();
  static engine::SyncEvent<>& onAdClosedEvent();
  static engine::SyncEvent<>& onAdAvailableEvent();
  static engine::SyncEvent<>& onAdUnavailableEvent();
  static engine::SyncEvent<>& onAdClickedEvent();
  static engine::SyncEvent<>& onAdRewardedEvent();
  static engine::SyncEvent<IronSourceError>& onAdShowFailedEvent();
};

}  // namespace platform::ironsource
