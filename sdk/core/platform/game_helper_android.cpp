#include "sdk/core/platform/game_helper_android.hpp"

#include "engine/core/log.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/java_runtime.hpp"

namespace rodove::plugin::Android {
namespace {

using platform::android::JavaClass;
using platform::android::JavaObjectRef;

using platform::android::currentActivity;

// One call with the activity first; the class and activity references end with the call.
template <class R = void, class... A>
R callWithActivity(const char* className, const char* method, A&&... args) {
  const JavaClass library(className);
  return library.callStatic<R>(method, currentActivity(), std::forward<A>(args)...);
}

template <class R = void, class... A>
R callPlain(const char* className, const char* method, A&&... args) {
  return JavaClass(className).callStatic<R>(method, std::forward<A>(args)...);
}

}  // namespace

GameHelperAndroid::JavaString GameHelperAndroid::getCountryCode(bool isRequestPermission) {
  return callWithActivity<JavaString>(kGameUtil, "getCountryCode", isRequestPermission);
}

GameHelperAndroid::JavaString GameHelperAndroid::getLanguageCode() {
  return callWithActivity<JavaString>(kGameUtil, "getLanguageCode");
}

void GameHelperAndroid::getAdsIdentify() {
  callWithActivity(kGameUtil, "getAdsIdentify");
}

void GameHelperAndroid::Vibrate(int amply, int lenght) {
  callWithActivity(kGameUtil, "vibrate", amply, lenght);
}

void GameHelperAndroid::setRemoveAds4OpenAds(int isRemove) {
  callWithActivity(kGameUtil, "setRemoveAds4OpenAds", isRemove);
}

void GameHelperAndroid::configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst,
                                        int deltaTimeShow, const std::string& aid) {
  callWithActivity(kGameUtil, "configAppOpenAd", typeShow, showAtOpen, isShowFirst, deltaTimeShow,
                   aid);
}

void GameHelperAndroid::showAppOpenAd(bool isShowFirst) {
  callPlain(kGameUtil, "showAppOpenAd", isShowFirst);
}

bool GameHelperAndroid::isOpenAdLoaded() {
  return callPlain<bool>(kGameUtil, "isOpenAdLoaded");
}

void GameHelperAndroid::setAllowShowOpen(bool allow) {
  callPlain(kGameUtil, "setAllowShowOpen", allow);
}

void GameHelperAndroid::appReview() {
  callWithActivity(kGameUtil, "appReview");
}

void GameHelperAndroid::showCMP(bool istest) {
  callWithActivity(kGameUtil, "ShowconsentCMP", istest);
}

int GameHelperAndroid::getFreeMem() {
  return callWithActivity<int>(kGameUtil, "getFreeMem");
}

void GameHelperAndroid::setupEnviromentNotify(const std::string& nameAc,
                                              const std::string& nameIcon) {
  callWithActivity(kGameUtil, "setupEnviromentNotify", nameAc, nameIcon);
}

void GameHelperAndroid::setupLocalNotifyNotify(const std::string& dataNoti) {
  callWithActivity(kGameUtil, "setupPushNotify", dataNoti);
}

void GameHelperAndroid::switchFlash(bool isOn) {
  callWithActivity(kGameUtil, "switchFlash", isOn);
}

void GameHelperAndroid::ScreenInfo() {
  callWithActivity(kGameUtil, "ScreenInfo");
}

std::int64_t GameHelperAndroid::CurrentTimeMilisReal() {
  return callWithActivity<std::int64_t>(kTimeUtil, "getTimeLocal");
}

bool GameHelperAndroid::checkPackageAppIsPresent(const std::string&) {
  return false;
}

void GameHelperAndroid::Share(const std::string& body, const std::string& subject,
                              const std::string& url, const std::vector<std::string>&,
                              const std::string& mimeType, bool chooser,
                              const std::string& chooserText) {
  engine::logDebug("mysdk ShareAndroid 1");
  const JavaClass intentClass(platform::android::kIntentClass);
  JavaObjectRef intent = intentClass.newObject();
  engine::logDebug("mysdk ShareAndroid 2");
  intent->call<JavaObjectRef>("setAction", intentClass.getStatic<JavaString>("ACTION_SEND"));
  intent->call<JavaObjectRef>("setType", mimeType);
  engine::logDebug("mysdk ShareAndroid 23");
  intent->call<JavaObjectRef>("putExtra", intentClass.getStatic<JavaString>("EXTRA_SUBJECT"),
                              subject);
  engine::logDebug("mysdk ShareAndroid 24");
  intent->call<JavaObjectRef>("putExtra", intentClass.getStatic<JavaString>("EXTRA_TEXT"), body);
  engine::logDebug("mysdk ShareAndroid 25");
  if (!url.empty()) {
    const JavaClass uriClass(platform::android::kUriClass);
    JavaObjectRef uri = uriClass.callStatic<JavaObjectRef>("parse", url);
    intent->call<JavaObjectRef>("putExtra", intentClass.getStatic<JavaString>("EXTRA_STREAM"), uri);
  }
  engine::logDebug("mysdk ShareAndroid 3");
  JavaObjectRef activity = currentActivity();
  engine::logDebug("mysdk ShareAndroid 31");
  if (chooser) {
    JavaObjectRef wrapped =
        intentClass.callStatic<JavaObjectRef>("createChooser", intent, chooserText);
    engine::logDebug("mysdk ShareAndroid 4");
    activity->call("startActivity", wrapped);
  } else {
    engine::logDebug("mysdk ShareAndroid 32");
    activity->call("startActivity", intent);
  }
}

}  // namespace rodove::plugin::Android
