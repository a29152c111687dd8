#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/android/java_convert.hpp"

namespace rodove::plugin::Android {

// The calls into the maker's Android helper library. Each operation calls one static method
// of a library class by name through the Java interop, passing the current activity first
// unless noted; the class and the activity are looked up afresh for every call and released
// after it. A failing call throws platform::android::JavaException to the caller. Main
// thread, except CurrentTimeMilisReal (any thread).
class GameHelperAndroid {
 public:
  static constexpr const char* kGameUtil = "rodove.plugin.util.GameUtil";
  static constexpr const char* kTimeUtil = "rodove.plugin.util.TimeUtil";

  using JavaString = platform::android::JavaString;

  // The answer also comes later as the message "HandleGetCountryCode".
  static JavaString getCountryCode(bool isRequestPermission);
  static JavaString getLanguageCode();
  // The id comes later as the message "HandleGetAdsIdentify".
  static void getAdsIdentify();
  static void Vibrate(int amply, int lenght);
  static void setRemoveAds4OpenAds(int isRemove);
  static void configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                              const std::string& aid);
  // No activity.
  static void showAppOpenAd(bool isShowFirst);
  // No activity.
  static bool isOpenAdLoaded();
  // No activity.
  static void setAllowShowOpen(bool allow);
  static void appReview();
  static void showCMP(bool istest);
  static int getFreeMem();
  static void setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon);
  // `dataNoti`: the notification list as JSON.
  static void setupLocalNotifyNotify(const std::string& dataNoti);
  static void switchFlash(bool isOn);
  static void ScreenInfo();
  // The library's local time in milliseconds.
  static std::int64_t CurrentTimeMilisReal();
  // No Java call: always false.
  static bool checkPackageAppIsPresent(const std::string& pkg);
  // Starts the standard Android send intent; `filePaths` is not used.
  static void Share(const std::string& body, const std::string& subject, const std::string& url,
                    const std::vector<std::string>& filePaths, const std::string& mimeType,
                    bool chooser, const std::string& chooserText);
};

}  // namespace rodove::plugin::Android
