#include "sdk/ads/networks/admob/admob_bridge.hpp"

#include <charconv>
#include <exception>
#include <mutex>
#include <tuple>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_low_bridge.hpp"
#include "sdk/ads/networks/plugin_callbacks.hpp"

namespace rodove::sdk {
namespace {

template <class V>
bool readWhole(const std::string& text, V& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

template <class Tier>
Tier* AdmobBridge<Tier>::Instance() {
  std::shared_lock lock(instanceMutex_);
  return instance_;
}

template <class Tier>
bool AdmobBridge<Tier>::withInstance(const std::function<void(Tier&)>& receive) {
  std::shared_lock lock(instanceMutex_);
  if (!instance_) return false;
  receive(*instance_);
  return true;
}

template <class Tier>
const std::vector<typename AdmobBridge<Tier>::Callback>& AdmobBridge<Tier>::callbacks() {
  static const std::vector<Callback> list = {
      {"onBannerLoaded", "onBannerLoaded", &onBNLoaded},
      {"onBannerLoadFail", "onBannerLoadFail", &onBNLoadFail},
      {"onBannerClose", "onBannerClose", &onBNClose},
      {"onBannerOpen", "onBannerOpen", &onBNOpen},
      {"onBannerClick", "onBannerClick", &onBNClick},
      {"onBannerImpression", "onBannerImpression", &onBNImpression},
      {"onBannerPaidEvent", "onBannerPaid", &onBNPaid},
      {"onBannerClLoaded", "onBannerClLoaded", &onBNClLoaded},
      {"onBannerClLoadFail", "onBannerClLoadFail", &onBNClLoadFail},
      {"onBannerClClose", "onBannerClClose", &onBNClClose},
      {"onBannerClOpen", "onBannerClOpen", &onBNClOpen},
      {"onBannerClClick", "onBannerClClick", &onBNClClick},
      {"onBannerClImpression", "onBannerClImpression", &onBNClImpression},
      {"onBannerClPaidEvent", "onBannerClPaid", &onBNClPaid},
      {"onBannerRectLoaded", "onBannerRectLoaded", &onBNRectLoaded},
      {"onBannerRectLoadFail", "onBannerRectLoadFail", &onBNRectLoadFail},
      {"onBannerRectClose", "onBannerRectClose", &onBNRectClose},
      {"onBannerRectOpen", "onBannerRectOpen", &onBNRectOpen},
      {"onBannerRectClick", "onBannerRectClick", &onBNRectClick},
      {"onBannerRectImpression", "onBannerRectImpression", &onBNRectImpression},
      {"onBannerRectPaidEvent", "onBannerRectPaid", &onBNRectPaid},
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

template <class Tier>
void AdmobBridge<Tier>::receive(NoArgs& event) {
  queuePluginRaise(Tier::kObjectName, event);
}

template <class Tier>
void AdmobBridge<Tier>::receive(ErrText& event, const std::string& err) {
  queuePluginRaise(Tier::kObjectName, event, err);
}

template <class Tier>
void AdmobBridge<Tier>::receive(PaidValues& event, int precisionType,
                                const std::string& currencyCode, std::int64_t valueMicros) {
  queuePluginRaise(Tier::kObjectName, event, precisionType, currencyCode, valueMicros);
}

template <class Tier>
std::optional<typename AdmobBridge<Tier>::PaidText> AdmobBridge<Tier>::parsePaidText(
    const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find(';'); at != std::string::npos; at = text.find(';', from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  if (parts.size() != 3) return std::nullopt;
  PaidText paid{0, parts[1], 0};
  if (!readWhole(parts[0], paid.precisionType) || !readWhole(parts[2], paid.valueMicros)) {
    engine::logWarning("mysdk: " + std::string(Tier::kObjectName) + " paid text \"" + text +
                       "\" ignored: its precision or value is not a whole number");
    return std::nullopt;
  }
  return paid;
}

template <class Tier>
void AdmobBridge<Tier>::awake() {
  {
    std::shared_lock lock(instanceMutex_);
    if (instance_) return;
  }
  try {
    adsAdmobIF = Tier::makeProxy();
  } catch (const std::exception& e) {
    engine::logError("mysdk: ex=" + std::string(e.what()));
    engine::logError(std::string("mysdk: ") + Tier::kObjectName +
                     " has no plugin; its ads stay off");
    return;
  }
  {
    std::unique_lock lock(instanceMutex_);
    instance_ = static_cast<Tier*>(this);
  }
  static const bool registered = engine::Statics::onReset(&AdmobBridge::clearEvents);
  (void)registered;
  gameObject().setName(Tier::kObjectName);
  registerMessages();
}

template <class Tier>
void AdmobBridge<Tier>::onDestroy() {
  {
    std::unique_lock lock(instanceMutex_);
    if (instance_ != this) return;
    instance_ = nullptr;
  }
  if (adsAdmobIF) adsAdmobIF->releasePlugin();
  adsAdmobIF.reset();
}

template <class Tier>
void AdmobBridge<Tier>::clearEvents() {
  for (const Callback& c : callbacks()) {
    std::visit([](auto* event) { event->clear(); }, c.event);
  }
}

template <class Tier>
void AdmobBridge<Tier>::registerMessages() {
  for (const Callback& c : callbacks()) {
    // "iOSCB" and the receiver's name without its "on"; one keeps it, as the plugins send it.
    const std::string receiver = c.receiver;
    const std::string name =
        receiver == "onFullLoadFail" ? "iOSCBonFullLoadFail" : "iOSCB" + receiver.substr(2);
    const bool raisesAtOnce = receiver == "onFullPaid" || receiver == "onGiftPaid";
    gameObject().setMessageHandler(
        name, [this, event = c.event, raisesAtOnce](const std::string& argument) {
          if (auto* none = std::get_if<NoArgs*>(&event)) {
            receive(**none);
          } else if (auto* err = std::get_if<ErrText*>(&event)) {
            receive(**err, argument);
          } else if (auto paid = parsePaidText(argument)) {
            PaidValues& values = *std::get<PaidValues*>(event);
            if (raisesAtOnce) {
              if (!values.empty())
                values.raise(paid->precisionType, paid->currencyCode, paid->valueMicros);
            } else {
              receive(values, paid->precisionType, paid->currencyCode, paid->valueMicros);
            }
          }
        });
  }
}

template <class Tier>
void AdmobBridge<Tier>::Initialize() {
  if (adsAdmobIF) adsAdmobIF->Initialize();
}

template <class Tier>
void AdmobBridge<Tier>::showBanner(const std::string& adsId, int pos, int width, int orien,
                                   float dxCenter) {
  if (adsAdmobIF) adsAdmobIF->showBanner(adsId, pos, width, orien, false, dxCenter);
}

template <class Tier>
void AdmobBridge<Tier>::loadBanner(const std::string& adsId) {
  if (adsAdmobIF) adsAdmobIF->loadBanner(adsId);
}

template <class Tier>
void AdmobBridge<Tier>::hideBanner() {
  if (adsAdmobIF) adsAdmobIF->hideBanner();
}

template <class Tier>
void AdmobBridge<Tier>::destroyBanner() {
  if (adsAdmobIF) adsAdmobIF->destroyBanner();
}

template <class Tier>
void AdmobBridge<Tier>::showBannerCl(const std::string& adsId, int pos, int width, int orien,
                                     float dxCenter) {
  if (adsAdmobIF) adsAdmobIF->showBannerCl(adsId, pos, width, orien, false, dxCenter);
}

template <class Tier>
void AdmobBridge<Tier>::loadBannerCl(const std::string& adsId) {
  if (adsAdmobIF) adsAdmobIF->loadBannerCl(adsId);
}

template <class Tier>
void AdmobBridge<Tier>::hideBannerCl() {
  if (adsAdmobIF) adsAdmobIF->hideBannerCl();
}

template <class Tier>
void AdmobBridge<Tier>::destroyBannerCl() {
  if (adsAdmobIF) adsAdmobIF->destroyBannerCl();
}

template <class Tier>
void AdmobBridge<Tier>::showBannerRect(const std::string& adsId, int pos, float width,
                                       float dxCenter, float dyVertical) {
  if (adsAdmobIF) adsAdmobIF->showBannerRect(adsId, pos, width, dxCenter, dyVertical);
}

template <class Tier>
void AdmobBridge<Tier>::loadBannerRect(const std::string& adsId) {
  if (adsAdmobIF) adsAdmobIF->loadBannerRect(adsId);
}

template <class Tier>
void AdmobBridge<Tier>::hideBannerRect() {
  if (adsAdmobIF) adsAdmobIF->hideBannerRect();
}

template <class Tier>
void AdmobBridge<Tier>::destroyBannerRect() {
  if (adsAdmobIF) adsAdmobIF->destroyBannerRect();
}

template <class Tier>
void AdmobBridge<Tier>::clearCurrFull() {
  if (adsAdmobIF) adsAdmobIF->clearCurrFull();
}

template <class Tier>
void AdmobBridge<Tier>::loadFull(const std::string& adsId) {
  if (adsAdmobIF) adsAdmobIF->loadFull(adsId);
}

template <class Tier>
bool AdmobBridge<Tier>::showFull() {
  return adsAdmobIF && adsAdmobIF->showFull();
}

template <class Tier>
void AdmobBridge<Tier>::clearCurrGift() {
  if (adsAdmobIF) adsAdmobIF->clearCurrGift();
}

template <class Tier>
void AdmobBridge<Tier>::loadGift(const std::string& adsId) {
  if (adsAdmobIF) adsAdmobIF->loadGift(adsId);
}

template <class Tier>
bool AdmobBridge<Tier>::showGift() {
  return adsAdmobIF && adsAdmobIF->showGift();
}

template class AdmobBridge<AdsAdmobMyBridge>;
template class AdmobBridge<AdsAdmobMyLowBridge>;

}  // namespace rodove::sdk
