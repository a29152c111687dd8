#include "sdk/ads/networks/mytarget/ads_my_target_bridge.hpp"

#include <exception>
#include <mutex>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target_android.hpp"
#include "sdk/ads/networks/plugin_callbacks.hpp"

namespace rodove::sdk {
AdsMyTargetBridge* AdsMyTargetBridge::Instance() {
  std::shared_lock lock(instanceMutex_);
  return instance_;
}

bool AdsMyTargetBridge::withInstance(const std::function<void(AdsMyTargetBridge&)>& receive) {
  std::shared_lock lock(instanceMutex_);
  if (!instance_) return false;
  receive(*instance_);
  return true;
}

const std::vector<AdsMyTargetBridge::Callback>& AdsMyTargetBridge::callbacks() {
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

void AdsMyTargetBridge::receive(NoArgs& event) {
  queuePluginRaise(kObjectName, event);
}

void AdsMyTargetBridge::receive(ErrText& event, const std::string& err) {
  queuePluginRaise(kObjectName, event, err);
}

void AdsMyTargetBridge::receive(PaidValues& event, int precisionType,
                                const std::string& currencyCode, std::int64_t valueMicros) {
  queuePluginRaise(kObjectName, event, precisionType, currencyCode, valueMicros);
}

void AdsMyTargetBridge::awake() {
  {
    std::shared_lock lock(instanceMutex_);
    if (instance_) return;
  }
  try {
    adsMyTargetIF = plugin::Android::AdsMyTargetAndroid::create();
  } catch (const std::exception& e) {
    engine::logError("mysdk: ex=" + std::string(e.what()));
    engine::logError("mysdk: AdsMyTargetBridge has no plugin; its ads stay off");
    return;
  }
  {
    std::unique_lock lock(instanceMutex_);
    instance_ = this;
  }
  static const bool registered = engine::Statics::onReset(&AdsMyTargetBridge::clearEvents);
  (void)registered;
  gameObject().setName(kObjectName);
  registerMessages();
}

void AdsMyTargetBridge::onDestroy() {
  {
    std::unique_lock lock(instanceMutex_);
    if (instance_ != this) return;
    instance_ = nullptr;
  }
  if (adsMyTargetIF) adsMyTargetIF->releasePlugin();
  adsMyTargetIF.reset();
}

void AdsMyTargetBridge::clearEvents() {
  for (const Callback& c : callbacks()) {
    std::visit([](auto* event) { event->clear(); }, c.event);
  }
}

void AdsMyTargetBridge::registerMessages() {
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
      // The paid messages carry nothing the adapter uses: myTarget logs no revenue.
    });
  }
}

void AdsMyTargetBridge::Initialize() {
  if (adsMyTargetIF) adsMyTargetIF->Initialize();
}

void AdsMyTargetBridge::addTestDevice(const std::string& deviceId) {
  if (adsMyTargetIF) adsMyTargetIF->addTestDevice(deviceId);
}

void AdsMyTargetBridge::setTestMode(bool isTestMode) {
  if (adsMyTargetIF) adsMyTargetIF->setTestMode(isTestMode);
}

void AdsMyTargetBridge::setBannerPos(int pos, int width, float dxCenter) {
  if (adsMyTargetIF) adsMyTargetIF->setBannerPos(pos, width, dxCenter);
}

void AdsMyTargetBridge::showBanner(const std::string& adsId, int pos, int width, int orien,
                                   bool iPad, float dxCenter) {
  if (adsMyTargetIF) adsMyTargetIF->showBanner(adsId, pos, width, orien, iPad, dxCenter);
}

void AdsMyTargetBridge::hideBanner() {
  if (adsMyTargetIF) adsMyTargetIF->hideBanner();
}

void AdsMyTargetBridge::clearCurrFull() {
  if (adsMyTargetIF) adsMyTargetIF->clearCurrFull();
}

void AdsMyTargetBridge::loadFull(const std::string& adsId) {
  if (adsMyTargetIF) adsMyTargetIF->loadFull(adsId);
}

bool AdsMyTargetBridge::showFull() {
  return adsMyTargetIF && adsMyTargetIF->showFull();
}

void AdsMyTargetBridge::clearCurrGift() {
  if (adsMyTargetIF) adsMyTargetIF->clearCurrGift();
}

void AdsMyTargetBridge::loadGift(const std::string& adsId) {
  if (adsMyTargetIF) adsMyTargetIF->loadGift(adsId);
}

bool AdsMyTargetBridge::showGift() {
  return adsMyTargetIF && adsMyTargetIF->showGift();
}

}  // namespace rodove::sdk
