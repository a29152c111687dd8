#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_if.hpp"

namespace rodove::sdk {

// What the two AdMob bridges share; each tier is one instantiation, so each has its own
// single instance and its own static events, and an event of one tier is never raised by the
// other. `Tier` is the bridge class itself.
//
// The receivers are called by the tier's proxy on the plugin's thread. A receiver whose event
// has a handler queues one step on AdsProcessCB with the arguments it was called with; the
// step raises the event on the main thread with the handlers it has then. A receiver whose
// event has no handler, or that finds no callback queue, drops the callback. Adapters
// subscribe and send commands on the main thread.
template <class Tier>
class AdmobBridge : public engine::Component {
 public:
  using NoArgs = engine::SyncEvent<>;
  using ErrText = engine::SyncEvent<std::string>;
  using PaidValues = engine::SyncEvent<int, std::string, std::int64_t>;

  // The tier's bridge, or null before it is made, after it is destroyed, or when its proxy
  // could not be built. Main thread (see withInstance for the plugin's thread).
  static Tier* Instance();
  // Calls `receive` with the instance while it cannot go away; false without one. Any thread.
  static bool withInstance(const std::function<void(Tier&)>& receive);

  static inline NoArgs onBNLoaded;
  static inline ErrText onBNLoadFail;
  static inline NoArgs onBNClose;
  static inline NoArgs onBNOpen;
  static inline NoArgs onBNClick;
  static inline NoArgs onBNImpression;
  static inline PaidValues onBNPaid;
  static inline NoArgs onBNClLoaded;
  static inline ErrText onBNClLoadFail;
  static inline NoArgs onBNClClose;
  static inline NoArgs onBNClOpen;
  static inline NoArgs onBNClClick;
  static inline NoArgs onBNClImpression;
  static inline PaidValues onBNClPaid;
  static inline NoArgs onBNRectLoaded;
  static inline ErrText onBNRectLoadFail;
  static inline NoArgs onBNRectClose;
  static inline NoArgs onBNRectOpen;
  static inline NoArgs onBNRectClick;
  static inline NoArgs onBNRectImpression;
  static inline PaidValues onBNRectPaid;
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
  // All 36, in the plugin's order.
  static const std::vector<Callback>& callbacks();

  // The receivers (the proxy calls them on the plugin's thread).
  void receive(NoArgs& event);
  void receive(ErrText& event, const std::string& err);
  void receive(PaidValues& event, int precisionType, const std::string& currencyCode,
               std::int64_t valueMicros);

  // The commands; each goes to the proxy of this tier.
  void Initialize();
  void showBanner(const std::string& adsId, int pos, int width, int orien, float dxCenter);
  void loadBanner(const std::string& adsId);
  void hideBanner();
  void destroyBanner();
  void showBannerCl(const std::string& adsId, int pos, int width, int orien, float dxCenter);
  void loadBannerCl(const std::string& adsId);
  void hideBannerCl();
  void destroyBannerCl();
  void showBannerRect(const std::string& adsId, int pos, float width, float dxCenter,
                      float dyVertical);
  void loadBannerRect(const std::string& adsId);
  void hideBannerRect();
  void destroyBannerRect();
  void clearCurrFull();
  void loadFull(const std::string& adsId);
  bool showFull();
  void clearCurrGift();
  void loadGift(const std::string& adsId);
  bool showGift();

  // The paid text of the message entry points: "precision;currency;micros". Null (logged)
  // when it does not split into three parts or a number does not read.
  struct PaidText {
    int precisionType;
    std::string currencyCode;
    std::int64_t valueMicros;
  };
  static std::optional<PaidText> parsePaidText(const std::string& text);

  // The proxy of this tier; null on an inert second bridge.
  std::shared_ptr<plugin::Android::AdsAdmobMyIF> adsAdmobIF;

 protected:
  // When the engine makes the component: the first bridge of its tier builds its proxy, then
  // becomes the instance, names its object and takes the engine's messages; a later one stays
  // inert. A proxy that cannot be built (the plugin is missing) leaves the tier without an
  // instance, logged.
  void awake() override;
  // Clears the instance (waiting for a receiver running on the plugin's thread) and lets the
  // plugin go, which stops its thread.
  void onDestroy() override;

 private:
  void registerMessages();
  static void clearEvents();

  static inline std::shared_mutex instanceMutex_;
  static inline Tier* instance_ = nullptr;  // guarded by instanceMutex_
};

}  // namespace rodove::sdk
