#include "sdk/ads/networks/admob/admob_plugin_proxy.hpp"

#include "platform/android/android_classes.hpp"
#include "platform/android/java_runtime.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_low_bridge.hpp"
#include "sdk/ads/networks/plugin_callbacks.hpp"

namespace rodove::plugin::Android {
namespace {

using platform::android::JavaType;
using platform::android::JavaValue;

// The failed load (or show) a command stands for, reported as the plugin would.
template <class Bridge, auto Event>
void fail(const std::string& err) {
  rodove::sdk::reportPluginFailure<Bridge, Event>(err);
}

}  // namespace

template <class Bridge>
AdmobPluginProxy<Bridge>::AdmobPluginProxy(std::string selfName) : JavaProxy(IFAdsAdmobMyName) {
  define("toString", {{}, JavaType::String, [name = std::move(selfName)](const auto&) {
                        return JavaValue(name);
                      }});
  defineListener();
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::defineListener() {
  rodove::sdk::defineBridgeListener<Bridge>(*this);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::buildPlugin(const std::shared_ptr<AdmobPluginProxy>& self) {
  // The wrappers of the activity class and the activity go when this returns, thrown or not.
  const platform::android::JavaObjectRef activity = platform::android::currentActivity();
  self->adsAdmobMy = platform::android::JavaClass(AdsAdmobMyName)
                         .newObject(activity, platform::android::JavaObjectRef(self));
}

template <class Bridge>
bool AdmobPluginProxy<Bridge>::guarded(const char* method, const std::function<bool()>& command,
                                       void (*failed)(const std::string& err)) {
  return rodove::sdk::guardedPluginCommand(adsAdmobMy, method, command, failed);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::Initialize() {
  guarded(
      "Initialize",
      [&] {
        adsAdmobMy->call("Initialize");
        return true;
      },
      nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::showBanner(const std::string& adsId, int pos, int width, int orien,
                                          bool iPad, float dxCenter) {
  guarded(
      "showBanner",
      [&] {
        adsAdmobMy->call("showBanner", adsId, pos, width, orien, iPad, dxCenter);
        return true;
      },
      &fail<Bridge, &Bridge::onBNLoadFail>);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::loadBanner(const std::string& adsId) {
  guarded(
      "loadBanner",
      [&] {
        adsAdmobMy->call("loadBanner", adsId);
        return true;
      },
      &fail<Bridge, &Bridge::onBNLoadFail>);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::hideBanner() {
  guarded(
      "hideBanner",
      [&] {
        adsAdmobMy->call("hideBanner");
        return true;
      },
      nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::destroyBanner() {
  guarded(
      "destroyBanner",
      [&] {
        adsAdmobMy->call("destroyBanner");
        return true;
      },
      nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::showBannerCl(const std::string& adsId, int pos, int width, int orien,
                                            bool iPad, float dxCenter) {
  guarded(
      "showBannerCl",
      [&] {
        adsAdmobMy->call("showBannerCl", adsId, pos, width, orien, iPad, dxCenter);
        return true;
      },
      &fail<Bridge, &Bridge::onBNClLoadFail>);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::loadBannerCl(const std::string& adsId) {
  guarded(
      "loadBannerCl",
      [&] {
        adsAdmobMy->call("loadBannerCl", adsId);
        return true;
      },
      &fail<Bridge, &Bridge::onBNClLoadFail>);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::hideBannerCl() {
  guarded(
      "hideBannerCl",
      [&] {
        adsAdmobMy->call("hideBannerCl");
        return true;
      },
      nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::destroyBannerCl() {
  guarded(
      "destroyBannerCl",
      [&] {
        adsAdmobMy->call("destroyBannerCl");
        return true;
      },
      nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::showBannerRect(const std::string& adsId, int pos, float width,
                                              float dxCenter, float dyVertical) {
  guarded(
      "showBannerRect",
      [&] {
        adsAdmobMy->call("showBannerRect", adsId, pos, width, dxCenter, dyVertical);
        return true;
      },
      &fail<Bridge, &Bridge::onBNRectLoadFail>);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::loadBannerRect(const std::string& adsId) {
  guarded(
      "loadBannerRect",
      [&] {
        adsAdmobMy->call("loadBannerRect", adsId);
        return true;
      },
      &fail<Bridge, &Bridge::onBNRectLoadFail>);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::hideBannerRect() {
  guarded(
      "hideBannerRect",
      [&] {
        adsAdmobMy->call("hideBannerRect");
        return true;
      },
      nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::destroyBannerRect() {
  guarded(
      "destroyBannerRect",
      [&] {
        adsAdmobMy->call("destroyBannerRect");
        return true;
      },
      nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::clearCurrFull() {
  guarded(
      "clearCurrFull",
      [&] {
        adsAdmobMy->call("clearCurrFull");
        return true;
      },
      nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::loadFull(const std::string& adsId) {
  guarded(
      "loadFull",
      [&] {
        adsAdmobMy->call("loadFull", adsId);
        return true;
      },
      &fail<Bridge, &Bridge::onInterstitialLoadFail>);
}

template <class Bridge>
bool AdmobPluginProxy<Bridge>::showFull() {
  return guarded(
      "showFull", [&] { return adsAdmobMy->call<bool>("showFull"); }, nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::clearCurrGift() {
  guarded(
      "clearCurrGift",
      [&] {
        adsAdmobMy->call("clearCurrGift");
        return true;
      },
      nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::loadGift(const std::string& adsId) {
  guarded(
      "loadGift",
      [&] {
        adsAdmobMy->call("loadGift", adsId);
        return true;
      },
      &fail<Bridge, &Bridge::onRewardLoadFail>);
}

template <class Bridge>
bool AdmobPluginProxy<Bridge>::showGift() {
  return guarded(
      "showGift", [&] { return adsAdmobMy->call<bool>("showGift"); }, nullptr);
}

template <class Bridge>
void AdmobPluginProxy<Bridge>::releasePlugin() {
  adsAdmobMy.reset();
}

template class AdmobPluginProxy<rodove::sdk::AdsAdmobMyBridge>;
template class AdmobPluginProxy<rodove::sdk::AdsAdmobMyLowBridge>;

}  // namespace rodove::plugin::Android
