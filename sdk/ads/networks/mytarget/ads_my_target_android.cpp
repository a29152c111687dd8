#include "sdk/ads/networks/mytarget/ads_my_target_android.hpp"

#include "platform/android/android_classes.hpp"
#include "platform/android/java_runtime.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target_bridge.hpp"
#include "sdk/ads/networks/plugin_callbacks.hpp"

namespace rodove::plugin::Android {
namespace {

using platform::android::JavaType;
using platform::android::JavaValue;
using sdk::AdsMyTargetBridge;

// The failed load a command stands for, reported as the plugin would.
template <auto Event>
void fail(const std::string& err) {
  sdk::reportPluginFailure<AdsMyTargetBridge, Event>(err);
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
  sdk::defineBridgeListener<AdsMyTargetBridge>(*this);
}

bool AdsMyTargetAndroid::guarded(const char* method, const std::function<bool()>& command,
                                 void (*failed)(const std::string& err)) {
  return sdk::guardedPluginCommand(adsMyTarget, method, command, failed);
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
