#include "sdk/ads/networks/yandex/ads_my_yandex_bridge.hpp"

#include <mutex>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "sdk/ads/networks/plugin_callbacks.hpp"

namespace rodove::sdk {

AdsMyYandexBridge* AdsMyYandexBridge::Instance() {
  std::shared_lock lock(instanceMutex_);
  return instance_;
}

bool AdsMyYandexBridge::withInstance(const std::function<void(AdsMyYandexBridge&)>& receive) {
  std::shared_lock lock(instanceMutex_);
  if (!instance_) return false;
  receive(*instance_);
  return true;
}

AdsMyYandexBridge& AdsMyYandexBridge::CreateInScene(engine::Scene& scene) {
  engine::GameObject& object = scene.create(kObjectName);
  scene.keepAcrossLoads(object);
  return object.add<AdsMyYandexBridge>();
}

const std::vector<AdsMyYandexBridge::Callback>& AdsMyYandexBridge::callbacks() {
  static const std::vector<Callback> list = {
      {"onBannerLoaded", "onBannerLoaded", &onBNLoaded},
      {"onBannerLoadFail", "onBannerLoadFail", &onBNLoadFail},
      {"onBannerClose", "onBannerClose", &onBNClose},
      {"onBannerOpen", "onBannerOpen", &onBNOpen},
      {"onBannerClick", "onBannerClick", &onBNClick},
      {"onBannerImpression", "onBannerImpression", &onBNImpression},
      {"onBannerPaidEvent", "onBannerPaid", &onBNPaid},
      {"onFullLoaded", "onFullLoaded", &onInterstitialLoaded},
      {"onFullLoadFail", "onFullLoadFail", &onInterstitialLoadFail},
      {"onFullFailedToShow", "onFullFailedToShow", &onInterstitialFailedToShow},
      {"onFullShowed", "onFullShowed", &onInterstitialShowed},
      {"onFullDismissed", "onFullDismissed", &onInterstitialDismissed},
      {"onFullImpresstion", "onFullImpresstion", &onInterstitialImpresstion},
      {"onFullPaidEvent", "onFullPaid", &onInterstitialPaid},
      {"onGiftLoaded", "onGiftLoaded", &onRewardLoaded},
      {"onGiftLoadFail", "onGiftLoadFail", &onRewardLoadFail},
      {"onGiftFailedToShow", "onGiftFailedToShow", &onRewardFailedToShow},
      {"onGiftShowed", "onGiftShowed", &onRewardShowed},
      {"onGiftDismissed", "onGiftDismissed", &onRewardDismissed},
      {"onGiftImpresstion", "onGiftImpresstion", &onRewardImpresstion},
      {"onGiftReward", "onGiftReward", &onRewardReward},
      {"onGiftPaidEvent", "onGiftPaid", &onRewardPaid},
  };
  return list;
}

void AdsMyYandexBridge::receive(NoArgs& event) {
  queuePluginRaise(kObjectName, event);
}

void AdsMyYandexBridge::receive(ErrText& event, const std::string& err) {
  queuePluginRaise(kObjectName, event, err);
}

void AdsMyYandexBridge::receive(PaidValues& event, int precisionType,
                                const std::string& currencyCode, std::int64_t valueMicros) {
  queuePluginRaise(kObjectName, event, precisionType, currencyCode, valueMicros);
}

void AdsMyYandexBridge::awake() {
  {
    std::unique_lock lock(instanceMutex_);
    if (instance_) return;
    instance_ = this;
  }
  static const bool registered = engine::Statics::onReset(&AdsMyYandexBridge::clearEvents);
  (void)registered;
  gameObject().setName(kObjectName);
  registerMessages();
}

void AdsMyYandexBridge::onDestroy() {
  std::unique_lock lock(instanceMutex_);
  if (instance_ == this) instance_ = nullptr;
}

void AdsMyYandexBridge::clearEvents() {
  for (const Callback& c : callbacks()) {
    std::visit([](auto* event) { event->clear(); }, c.event);
  }
}

void AdsMyYandexBridge::registerMessages() {
  for (const Callback& c : callbacks()) {
    // "iOSCB" and the receiver's name without its "on"; one keeps it, as the plugins send it.
    const std::string receiver = c.receiver;
    const std::string name =
        receiver == "onFullLoadFail" ? "iOSCBonFullLoadFail" : "iOSCB" + receiver.substr(2);
    gameObject().setMessageHandler(name, [this, event = c.event](const std::string& argument) {
      if (auto* none = std::get_if<NoArgs*>(&event)) {
        receive(**none);
      } else if (auto* err = std::get_if<ErrText*>(&event)) {
        receive(**err, argument);
      }
      // The paid messages do nothing, as the myTarget bridge's.
    });
  }
}

}  // namespace rodove::sdk
