#include "sdk/ads/networks/admob/admob_plugin_proxy.hpp"

#include <variant>

#include "engine/core/log.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/java_convert.hpp"
#include "platform/android/java_exception.hpp"
#include "platform/android/java_runtime.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_low_bridge.hpp"

namespace rodove::plugin::Android {
namespace {

using platform::android::fromJava;
using platform::android::JavaString;
using platform::android::JavaType;
using platform::android::JavaValue;

// The failed load (or show) a command stands for, reported as the plugin would.
template <class Bridge, auto Event>
void fail(const std::string& err) {
  Bridge::withInstance([&err](Bridge& bridge) { bridge.receive(*Event, err); });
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
  for (const auto& callback : Bridge::callbacks()) {
    std::visit(
        [this, &callback](auto* event) {
          using Event = std::remove_pointer_t<decltype(event)>;
          if constexpr (std::is_same_v<Event, typename Bridge::NoArgs>) {
            define(callback.listenerMethod,
                   {{}, JavaType::Void, [event](const auto&) {
                      Bridge::withInstance([event](Bridge& bridge) { bridge.receive(*event); });
                      return JavaValue();
                    }});
          } else if constexpr (std::is_same_v<Event, typename Bridge::ErrText>) {
            define(callback.listenerMethod,
                   {{JavaType::String}, JavaType::Void, [event](const auto& args) {
                      const std::string err = fromJava<JavaString>(args[0]).value_or("");
                      Bridge::withInstance(
                          [event, &err](Bridge& bridge) { bridge.receive(*event, err); });
                      return JavaValue();
                    }});
          } else {
            define(callback.listenerMethod,
                   {{JavaType::Int, JavaType::String, JavaType::Long},
                    JavaType::Void,
                    [event](const auto& args) {
                      const int precision = fromJava<int>(args[0]);
                      const std::string currency = fromJava<JavaString>(args[1]).value_or("");
                      const std::int64_t micros = fromJava<std::int64_t>(args[2]);
                      Bridge::withInstance([&](Bridge& bridge) {
                        bridge.receive(*event, precision, currency, micros);
                      });
                      return JavaValue();
                    }});
          }
        },
        callback.event);
  }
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
  try {
    if (!adsAdmobMy)
      throw platform::android::JavaException("java.lang.NullPointerException",
                                             "the plugin object is gone");
    return command();
  } catch (const platform::android::JavaException& e) {
    engine::logError(std::string("mysdk: ex=") + e.what() + " (" + method + ")");
    if (failed) failed(e.what());
    return false;
  }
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
