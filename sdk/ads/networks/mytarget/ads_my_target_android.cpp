#include "sdk/ads/networks/mytarget/ads_my_target_android.hpp"

#include <variant>

#include "engine/core/log.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/java_convert.hpp"
#include "platform/android/java_exception.hpp"
#include "platform/android/java_runtime.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target_bridge.hpp"

namespace rodove::plugin::Android {
namespace {

using platform::android::fromJava;
using platform::android::JavaString;
using platform::android::JavaType;
using platform::android::JavaValue;
using sdk::AdsMyTargetBridge;

// The failed load a command stands for, reported as the plugin would.
template <auto Event>
void fail(const std::string& err) {
  AdsMyTargetBridge::withInstance(
      [&err](AdsMyTargetBridge& bridge) { bridge.receive(*Event, err); });
}

}  // namespace

std::shared_ptr<AdsMyTargetAndroid> AdsMyTargetAndroid::create() {
  auto self = std::make_shared<AdsMyTargetAndroid>(Key{});
  // The wrappers of the activity class and the activity go when this returns, thrown or not.
  const platform::android::JavaObjectRef activity = platform::android::currentActivity();
  self->adsMyTarget = platform::android::JavaClass(AdsMyTargetName)
                          .newObject(activity, platform::android::JavaObjectRef(self));
  return self;
}

AdsMyTargetAndroid::AdsMyTargetAndroid(Key) : JavaProxy(IFAdsMyTargetName) {
  define("toString",
         {{}, JavaType::String, [](const auto&) { return JavaValue("AdsMyTargetAndroid"); }});
  defineListener();
}

void AdsMyTargetAndroid::defineListener() {
  using Bridge = AdsMyTargetBridge;
  for (const auto& callback : Bridge::callbacks()) {
    std::visit(
        [this, &callback](auto* event) {
          using Event = std::remove_pointer_t<decltype(event)>;
          if constexpr (std::is_same_v<Event, Bridge::NoArgs>) {
            define(callback.listenerMethod,
                   {{}, JavaType::Void, [event](const auto&) {
                      Bridge::withInstance([event](Bridge& bridge) { bridge.receive(*event); });
                      return JavaValue();
                    }});
          } else if constexpr (std::is_same_v<Event, Bridge::ErrText>) {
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

bool AdsMyTargetAndroid::guarded(const char* method, const std::function<bool()>& command,
                                 void (*failed)(const std::string& err)) {
  try {
    if (!adsMyTarget)
      throw platform::android::JavaException("java.lang.NullPointerException",
                                             "the plugin object is gone");
    return command();
  } catch (const platform::android::JavaException& e) {
    engine::logError(std::string("mysdk: ex=") + e.what() + " (" + method + ")");
    if (failed) failed(e.what());
    return false;
  }
}

void AdsMyTargetAndroid::Initialize() {
  guarded(
      "Initialize",
      [&] {
        adsMyTarget->call("Initialize");
        return true;
      },
      nullptr);
}

void AdsMyTargetAndroid::setLog(bool isLog) {
  guarded(
      "Initialize",
      [&] {
        adsMyTarget->call("Initialize", isLog);
        return true;
      },
      nullptr);
}

void AdsMyTargetAndroid::addTestDevice(const std::string& deviceId) {
  guarded(
      "addTestDevice",
      [&] {
        adsMyTarget->call("addTestDevice", deviceId);
        return true;
      },
      nullptr);
}

void AdsMyTargetAndroid::setTestMode(bool isTestMode) {
  guarded(
      "setTestMode",
      [&] {
        adsMyTarget->call("setTestMode", isTestMode);
        return true;
      },
      nullptr);
}

void AdsMyTargetAndroid::setBannerPos(int pos, int width, float dxCenter) {
  guarded(
      "setBannerPos",
      [&] {
        adsMyTarget->call("setBannerPos", pos, width, dxCenter);
        return true;
      },
      nullptr);
}

void AdsMyTargetAndroid::showBanner(const std::string& adsId, int pos, int width, int orien,
                                    bool iPad, float dxCenter) {
  guarded(
      "showBanner",
      [&] {
        adsMyTarget->call("showBanner", adsId, pos, width, orien, iPad, dxCenter);
        return true;
      },
      &fail<&AdsMyTargetBridge::onBNLoadFail>);
}

void AdsMyTargetAndroid::hideBanner() {
  guarded(
      "hideBanner",
      [&] {
        adsMyTarget->call("hideBanner");
        return true;
      },
      nullptr);
}

void AdsMyTargetAndroid::clearCurrFull() {
  guarded(
      "clearCurrFull",
      [&] {
        adsMyTarget->call("clearCurrFull");
        return true;
      },
      nullptr);
}

void AdsMyTargetAndroid::loadFull(const std::string& adsId) {
  guarded(
      "loadFull",
      [&] {
        adsMyTarget->call("loadFull", adsId);
        return true;
      },
      &fail<&AdsMyTargetBridge::onInterstitialLoadFail>);
}

bool AdsMyTargetAndroid::showFull() {
  return guarded(
      "showFull", [&] { return adsMyTarget->call<bool>("showFull"); }, nullptr);
}

void AdsMyTargetAndroid::clearCurrGift() {
  guarded(
      "clearCurrGift",
      [&] {
        adsMyTarget->call("clearCurrGift");
        return true;
      },
      nullptr);
}

void AdsMyTargetAndroid::loadGift(const std::string& adsId) {
  guarded(
      "loadGift",
      [&] {
        adsMyTarget->call("loadGift", adsId);
        return true;
      },
      &fail<&AdsMyTargetBridge::onRewardLoadFail>);
}

bool AdsMyTargetAndroid::showGift() {
  return guarded(
      "showGift", [&] { return adsMyTarget->call<bool>("showGift"); }, nullptr);
}

void AdsMyTargetAndroid::releasePlugin() {
  adsMyTarget.reset();
}

}  // namespace rodove::plugin::Android
