#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "sdk/ads/ad_state.hpp"
#include "sdk/core/platform/type_vibreate.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The SDK's platform facade: device id, country, language and advertising id, vibration,
// store and web links, the app-open-ad switches and the first-open ad, consent and the
// tracking-permission gate, over the maker's Android helper library (GameHelperAndroid).
//
// The library answers the country and advertising-id requests with messages to the object
// named kObjectName; the engine delivers them on the main thread to the handlers registered
// here, and each handler does its whole work (fields, store, reconfiguration) in one action
// on the MainThreadDispatcher. Library calls that fail throw to the caller, except the review
// request. Main thread, except CurrentTimeMilisReal.
class GameHelper final : public engine::Component {
 public:
  // The name the library addresses its answers to.
  static constexpr const char* kObjectName = "GameHelper";
  static constexpr const char* CountryDefault = "default";
  static constexpr const char* KeyConfigVibrate = "key_config_vibrate";
  // Read by nobody; kept with the facade's constants.
  static constexpr std::int64_t Day_len_Luc = 1697038170;
  static constexpr int So_nga_xem = 2;
  // The zeroed id a phone reports under limited ad tracking starts so.
  static constexpr const char* kZeroedIdPrefix = "00000000-0000";

  // The single facade; null when there is none.
  static GameHelper* Instance();
  // The consent dialog was requested in this process.
  static bool isShowCMP;

  // Makes the facade on an object named kObjectName kept across scene loads; returns the
  // existing one when there is. Main thread.
  static GameHelper& CreateInScene(engine::Scene& scene);

  std::string deviceid;
  // Lower case; "" until known.
  std::string countryCode;
  // Lower case; "default" when none.
  std::string languageCode = CountryDefault;
  // "" until known; a zeroed id counts as unknown.
  std::string AdsIdentify;
  // App-open ads may show. One refused first-open show re-arms it.
  bool isAlowShowOpen = true;

  void getCountryCode();
  void getLanguageCode();
  void getAdsIdentify();
  // The library's answers (message handlers).
  void HandleGetCountryCode(const std::string& code);
  void HandleGetAdsIdentify(const std::string& id);

  void Vibrate(Type_vibreate type);
  void ChangeSettingVibrate(bool value);

  // Links open only with https, http or market schemes; ids are percent-encoded.
  void gotoStore(const std::string& idapp);
  void gotoLink(const std::string& url);
  std::string getlinkStore() const;
  std::string getlinkHttpStore() const;
  void openFanpage(const std::string& pageid);
  void rate();
  // Asks for the in-app review flow; a failure is logged, never thrown. True.
  bool appReview();
  bool checkPackageAppIsPresent(const std::string& pkg) const;

  void configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime,
                       const std::string& adid);
  void setRemoveAds4OpenAds(int isRemove);
  void setAllowShowOpenAd(bool allow);
  void setFlagAdShowing();
  bool isOpenAdLoaded();
  void loadAppOpenAdFull4First();
  // The first-open ad. Types 0, 2 and 4 ask for the native app-open ad and return false (its
  // end comes back as a native message); other types show an interstitial, type 3 falling
  // back to the native ad.
  bool showAppOpenAdFirst();
  // What every first-open interstitial reports back to.
  static void onFirstOpenAdState(AD_State state);

  // Once per process, and only while "mem_show_CMP" is below 1.
  bool showCMP();
  bool isRequestIDFA();
  void requestIDFA();

  // The library's local time in milliseconds. Any thread.
  static std::int64_t CurrentTimeMilisReal();
  int getFreeMem();
  int getFreeDisk() const;
  float getScreenWidth() const;
  void switchFlash(bool isOn);
  void ScreenInfo();
  void pushNotify(int when, const std::string& title, const std::string& msg);
  bool checkLvXaDu() const;

  bool deleteImagesFromImessage() const { return false; }
  bool deleteImageFromImessage() const { return false; }
  bool shareImages2Imessage() const { return false; }
  bool shareImage2Imessage() const { return false; }

  ~GameHelper() override;

 protected:
  // The first facade loads the stored codes, asks the library for the language and registers
  // the message handlers; a later one does nothing.
  void awake() override;
  // With the ad facade present: applies the stored region and asks for what is unknown.
  void start() override;
  void onDestroy() override;

 private:
  bool isPrimary() const;
};

}  // namespace rodove::sdk
