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
#include "sdk/ads/networks/yandex/ads_my_yandex_if.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The single scene object between the Yandex adapter and its plugin, a component of the
// object "AdsMyYandexBridge", with the events and receivers of the myTarget bridge (see
// AdsMyTargetBridge). It builds no proxy: its commands do nothing and its shows return false.
//
// A receiver (called on the plugin's thread) whose event has a handler queues one step on
// AdsProcessCB that raises the event on the main thread; one whose event has no handler, or
// that finds no callback queue, drops the callback. Since the adapter subscribes to nothing,
// every callback is dropped.
class AdsMyYandexBridge final : public engine::Component {
 public:
  using NoArgs = engine::SyncEvent<>;
  using ErrText = engine::SyncEvent<std::string>;
  using PaidValues = engine::SyncEvent<int, std::string, std::int64_t>;

  static constexpr const char* kObjectName = "AdsMyYandexBridge";

  // The bridge, or null before it is made and after it is destroyed. Main thread (see
  // withInstance for the plugin's thread).
  static AdsMyYandexBridge* Instance();
  // Calls `receive` with the instance while it cannot go away; false without one. Any thread.
  static bool withInstance(const std::function<void(AdsMyYandexBridge&)>& receive);
  // A bridge on an object of its own, kept across scene loads.
  static AdsMyYandexBridge& CreateInScene(engine::Scene& scene);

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

  // The receivers (a proxy would call them on the plugin's thread).
  void receive(NoArgs& event);
  void receive(ErrText& event, const std::string& err);
  void receive(PaidValues& event, int precisionType, const std::string& currencyCode,
               std::int64_t valueMicros);

  // The commands do nothing, on purpose: no proxy is built.
  void Initialize() {}
  void addTestDevice(const std::string& /*deviceId*/) {}
  void setTestMode(bool /*isTestMode*/) {}
  void setBannerPos(int /*pos*/, int /*width*/, float /*dxCenter*/) {}
  void showBanner(const std::string& /*adsId*/, int /*pos*/, int /*width*/, int /*orien*/,
                  bool /*iPad*/, float /*dxCenter*/) {}
  void hideBanner() {}
  void clearCurrFull() {}
  void loadFull(const std::string& /*adsId*/) {}
  bool showFull() { return false; }
  void clearCurrGift() {}
  void loadGift(const std::string& /*adsId*/) {}
  bool showGift() { return false; }

  // Never set: the bridge builds no proxy.
  std::shared_ptr<plugin::Android::AdsMyYandexIF> adsMyYandexIF;

 protected:
  // When the engine makes the component: the first bridge becomes the instance, names its
  // object and takes the engine's messages; a later one stays inert.
  void awake() override;
  // Clears the instance, waiting for a receiver running on another thread.
  void onDestroy() override;

 private:
  void registerMessages();
  static void clearEvents();

  static inline std::shared_mutex instanceMutex_;
  static inline AdsMyYandexBridge* instance_ = nullptr;  // guarded by instanceMutex_
};

}  // namespace rodove::sdk
