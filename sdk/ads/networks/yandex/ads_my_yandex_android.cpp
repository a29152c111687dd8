#include "sdk/ads/networks/yandex/ads_my_yandex_android.hpp"

#include "platform/android/android_classes.hpp"
#include "platform/android/java_runtime.hpp"
#include "sdk/ads/networks/plugin_callbacks.hpp"
#include "sdk/ads/networks/yandex/ads_my_yandex_bridge.hpp"

namespace rodove::plugin::Android {
namespace {

using platform::android::JavaType;
using platform::android::JavaValue;
using sdk::AdsMyYandexBridge;

// The failed load a command stands for, reported as the plugin would.
template <auto Event>
void fail(const std::string& err) {
  sdk::reportPluginFailure<AdsMyYandexBridge, Event>(err);
}

}  // namespace

std::shared_ptr<AdsMyYandexAndroid> AdsMyYandexAndroid::create() {
  auto self = std::make_shared<AdsMyYandexAndroid>(Key{});
  const platform::android::JavaObjectRef activity = platform::android::currentActivity();
  self->adsMyYandex = platform::android::JavaClass(AdsMyYandexName)
                          .newObject(activity, platform::android::JavaObjectRef(self));
  return self;
}

AdsMyYandexAndroid::AdsMyYandexAndroid(Key) : JavaProxy(IFAdsMyYandexName) {
  define("toString",
         {{}, JavaType::String, [](const auto&) { return JavaValue("AdsMyYandexAndroid"); }});
  sdk::defineBridgeListener<AdsMyYandexBridge>(*this);
}

template <class... A>
void AdsMyYandexAndroid::send(const char* method, void (*failed)(const std::string& err),
                              A&&... args) {
  sdk::guardedPluginCommand(
      adsMyYandex, method,
      [&] {
        adsMyYandex->call(method, std::forward<A>(args)...);
        return true;
      },
      failed);
}

bool AdsMyYandexAndroid::ask(const char* method) {
  return sdk::guardedPluginCommand(
      adsMyYandex, method, [&] { return adsMyYandex->call<bool>(method); }, nullptr);
}

void AdsMyYandexAndroid::Initialize() {
  send("Initialize", nullptr);
}

void AdsMyYandexAndroid::addTestDevice(const std::string& deviceId) {
  send("addTestDevice", nullptr, deviceId);
}

void AdsMyYandexAndroid::setTestMode(bool isTestMode) {
  send("setTestMode", nullptr, isTestMode);
}

void AdsMyYandexAndroid::setBannerPos(int pos, int width, float dxCenter) {
  send("setBannerPos", nullptr, pos, width, dxCenter);
}

void AdsMyYandexAndroid::showBanner(const std::string& adsId, int pos, int width, int orien,
                                    bool iPad, float dxCenter) {
  send("showBanner", &fail<&AdsMyYandexBridge::onBNLoadFail>, adsId, pos, width, orien, iPad,
       dxCenter);
}

void AdsMyYandexAndroid::hideBanner() {
  send("hideBanner", nullptr);
}

void AdsMyYandexAndroid::clearCurrFull() {
  send("clearCurrFull", nullptr);
}

void AdsMyYandexAndroid::loadFull(const std::string& adsId) {
  send("loadFull", &fail<&AdsMyYandexBridge::onInterstitialLoadFail>, adsId);
}

bool AdsMyYandexAndroid::showFull() {
  return ask("showFull");
}

void AdsMyYandexAndroid::clearCurrGift() {
  send("clearCurrGift", nullptr);
}

void AdsMyYandexAndroid::loadGift(const std::string& adsId) {
  send("loadGift", &fail<&AdsMyYandexBridge::onRewardLoadFail>, adsId);
}

bool AdsMyYandexAndroid::showGift() {
  return ask("showGift");
}

void AdsMyYandexAndroid::releasePlugin() {
  adsMyYandex.reset();
}

}  // namespace rodove::plugin::Android
