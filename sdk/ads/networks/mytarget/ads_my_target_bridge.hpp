#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target_if.hpp"

namespace rodove::sdk {

// The single scene object between the myTarget adapter and its plugin: a component of the
// object "AdsMyTargetBridge". Commands go to the proxy unchanged.
//
// The receivers are called by the proxy on the plugin's thread. A receiver whose event has a
// handler queues one step on AdsProcessCB with the arguments it was called with; the step
// raises the event on the main thread with the handlers it has then. A receiver whose event
// has no handler, or that finds no callback queue, drops the callback. The adapter subscribes
// and sends commands on the main thread.
class AdsMyTargetBridge final : public engine::Component {
 public:
  using NoArgs = engine::SyncEvent<>;
  using ErrText = engine::SyncEvent<std::string>;
  using PaidValues = engine::SyncEvent<int, std::string, std::int64_t>;

  static constexpr const char* kObjectName = "AdsMyTargetBridge";

  // The bridge, or null before it is made, after it is destroyed, or when its proxy could not
  // be built. Main thread (see withInstance for the plugin's thread).
  static AdsMyTargetBridge* Instance();
  // Calls `receive` with the instance while it cannot go away; false without one. Any thread.
  static bool withInstance(const std::function<void(AdsMyTargetBridge&)>& receive);

  static inline NoArgs onBNLoaded;
  static inline ErrText onBNLoadFail;
  static inline NoArgs onBNClose;
  static inline NoArgs onBNOpen;
  static inline NoArgs onBNClick;
  static inline NoArgs onBNImpression;
  static inline PaidValues onBNPaid;
  static inline NoArgs onInterstitialLoaded;
  static inline ErrText onInterstitialLoadFail;
  static inline ErrText onInterstitialFailedToShow;
  static inline NoArgs onInterstitialShowed;
  static inline NoArgs onInterstitialDismissed;
  static inline NoArgs onInterstitialImpresstion;
  static inline PaidValues onInterstitialPaid;
  static inline NoArgs onRewardLoaded;
  static inline ErrText onRewardLoadFail;
  static inline ErrText onRewardFailedToShow;
  static inline NoArgs onRewardShowed;
  static inline NoArgs onRewardDismissed;
  static inline NoArgs onRewardImpresstion;
  static inline NoArgs onRewardReward;
  static inline PaidValues onRewardPaid;

  // One plugin callback: the listener method the plugin calls, the receiver it reaches and
  // the event that receiver raises.
  struct Callback {
    const char* listenerMethod;
    const char* receiver;
    std::variant<NoArgs*, ErrText*, PaidValues*> event;
  };
  // All 22, in the plugin's order.
  static const std::vector<Callback>& callbacks();

  // The receivers (the proxy calls them on the plugin's thread).
  void receive(NoArgs& event);
  void receive(ErrText& event, const std::string& err);
  void receive(PaidValues& event, int precisionType, const std::string& currencyCode,
               std::int64_t valueMicros);

  // The commands; each goes to the proxy. Main thread.
  void Initialize();
  void addTestDevice(const std::string& deviceId);
  void setTestMode(bool isTestMode);
  void setBannerPos(int pos, int width, float dxCenter);
  void showBanner(const std::string& adsId, int pos, int width, int orien, bool iPad,
                  float dxCenter);
  void hideBanner();
  void clearCurrFull();
  void loadFull(const std::string& adsId);
  bool showFull();
  void clearCurrGift();
  void loadGift(const std::string& adsId);
  bool showGift();

  // The proxy; null on an inert second bridge.
  std::shared_ptr<plugin::Android::AdsMyTargetIF> adsMyTargetIF;

 protected:
  // When the engine makes the component: the first bridge builds its proxy, then becomes the
  // instance, names its object and takes the engine's messages; a later one stays inert. A
  // proxy that cannot be built (the plugin is missing) leaves no instance, logged.
  void awake() override;
  // Clears the instance (waiting for a receiver running on the plugin's thread) and lets the
  // plugin go, which stops its thread.
  void onDestroy() override;

 private:
  void registerMessages();
  static void clearEvents();

  static inline std::shared_mutex instanceMutex_;
  static inline AdsMyTargetBridge* instance_ = nullptr;  // guarded by instanceMutex_
};

}  // namespace rodove::sdk
