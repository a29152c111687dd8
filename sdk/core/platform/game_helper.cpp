#include "sdk/core/platform/game_helper.hpp"

#include <algorithm>
#include <cctype>
#include <exception>

#include <fmt/format.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/core/time.hpp"
#include "engine/render/screen.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/ads/object_ads_cf_keys.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/country/country_code_util.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/identifier_mask.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/mutil_language.hpp"
#include "sdk/core/platform/game_helper_android.hpp"
#include "sdk/core/platform/link_opener.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/registered_instance.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace rodove::sdk {
namespace {

using rodove::plugin::Android::GameHelperAndroid;

const PrefsKey<std::string> kCountry{"mem_countryCode", ""};
const PrefsKey<std::string> kLanguage{"mem_languageCode", GameHelper::CountryDefault};
const PrefsKey<std::string> kAdsIdentify{"key_ads_identify", ""};
// Shared with the game's vibration setting: 1 on, 0 off.
const PrefsKey<int> kVibrate{GameHelper::KeyConfigVibrate, 1};
// 1 once the consent dialog was shown (written by the native consent messages).
const PrefsKey<int> kShowCmp{"mem_show_CMP", 0};

// The kind of the first-open ad: the configuration's key, written by remote configuration; a store
// without it means 0 here (the configuration's own load says 4).
int openAdType() {
  return object_ads_cf_keys::kOpenAdShowtype.stored().value_or(0);
}

constexpr const char* kStoreLink = "market://details?id={0}";
// The store's public page of an application.
constexpr const char* kHttpStoreLink = "https://play.google.com/store/apps/details?id={0}";
constexpr const char* kFanpageApp = "com.facebook.katana";
constexpr const char* kFanpageAppLink = "fb://page/{0}";
constexpr const char* kFanpageWebLink = "https://www.facebook.com/{0}";
// The first-open interstitial: a splash show at a level beyond every threshold.
constexpr int kFirstOpenLevel = 99;
constexpr int kFreeDiskMb = 10000;

using Slot = RegisteredInstance<GameHelper>;

const bool kResetRegistered = engine::Statics::onReset([] { GameHelper::isShowCMP = false; });

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A zeroed (limited-tracking) id says nothing: it counts as none.
std::string withoutZeroedId(std::string id) {
  return id.rfind(GameHelper::kZeroedIdPrefix, 0) == 0 ? std::string() : id;
}

// The localisation layer keeps the language of the device's country once the country is
// known, so a phone in Vietnam reads "vi" there.
void tellCountry(const std::string& country) {
  if (country.empty() || country == GameHelper::CountryDefault) return;
  MutilLanguage::Instance().languageCode4mutil =
      CountryCodeUtil::getLanguageCodeFromCountryCode(country);
}

}  // namespace

bool GameHelper::isShowCMP = false;

GameHelper* GameHelper::Instance() {
  return Slot::get();
}

GameHelper& GameHelper::CreateInScene(engine::Scene& scene) {
  if (GameHelper* existing = Slot::get()) return *existing;
  engine::GameObject& object = scene.create(kObjectName);
  scene.keepAcrossLoads(object);
  return object.add<GameHelper>();
}

GameHelper::~GameHelper() {
  Slot::release(this);
}

bool GameHelper::isPrimary() const {
  return Slot::get() == this;
}

void GameHelper::onDestroy() {
  Slot::release(this);
}

void GameHelper::awake() {
  if (Slot::get()) return;
  Slot::claim(this);
  deviceid = engine::Application::deviceUniqueIdentifier();

  countryCode = kCountry.get();
  languageCode = kLanguage.get();
  AdsIdentify = withoutZeroedId(kAdsIdentify.get());
  isAlowShowOpen = true;

  // Answers are taken only by name, by these handlers; nothing else on the object is
  // reachable from native code.
  gameObject().setMessageHandler("HandleGetCountryCode",
                                 [this](const std::string& code) { HandleGetCountryCode(code); });
  gameObject().setMessageHandler("HandleGetAdsIdentify",
                                 [this](const std::string& id) { HandleGetAdsIdentify(id); });

  getLanguageCode();
  MutilLanguage::Instance().initRes();
  tellCountry(countryCode);
}

void GameHelper::start() {
  if (!isPrimary()) return;
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads) return;
  ads->configWithRegion(false);
  if (countryCode.empty() || countryCode == CountryDefault) getCountryCode();
  if (AdsIdentify.size() <= 1) {
    engine::logDebug("mysdk: call getAdsIdentify");
    getAdsIdentify();
  }
}

void GameHelper::getCountryCode() {
  // The answer that counts is the message; the direct result is not waited for.
  GameHelperAndroid::getCountryCode(false);
}

void GameHelper::getLanguageCode() {
  const auto code = GameHelperAndroid::getLanguageCode();
  if (code) {
    languageCode = lower(*code);
    engine::logDebug("mysdk: getLanguageCode=" + languageCode);
    kLanguage.set(languageCode);
  }
  if (languageCode.empty()) languageCode = CountryDefault;
}

void GameHelper::getAdsIdentify() {
  GameHelperAndroid::getAdsIdentify();
}

void GameHelper::HandleGetCountryCode(const std::string& code) {
  // The fields are read on the main thread all the time, so they change only there.
  MainThreadDispatcher::Enqueue([self = handleAs<GameHelper>(), code] {
    GameHelper* helper = self.get();
    if (!helper) return;
    const std::string old = helper->countryCode;
    helper->countryCode = lower(code);
    engine::logDebug("mysdk: countryCode=" + code);
    kCountry.set(helper->countryCode);
    tellCountry(helper->countryCode);
    if (old != helper->countryCode) {
      // On a first run the remote answer can be parsed before the phone names its country,
      // when every member applied; the new country must pick its own.
      DUViviriv* hub = DUViviriv::Instance();
      if (hub && DUViviriv::isFetchConfig == 1) hub->reparseCountrySections();
      if (AdsHelper* ads = AdsHelper::Instance()) ads->configWithRegion(false);
    }
  });
}

void GameHelper::HandleGetAdsIdentify(const std::string& id) {
  MainThreadDispatcher::Enqueue([self = handleAs<GameHelper>(), id] {
    GameHelper* helper = self.get();
    if (!helper) return;
    helper->AdsIdentify = withoutZeroedId(id);
    engine::logDebug("mysdk: AdsIdentify=" + maskIdentifier(id));
    kAdsIdentify.set(helper->AdsIdentify);
  });
}

void GameHelper::Vibrate(Type_vibreate type) {
  if (kVibrate.get() == 0) return;
  const VibrationPattern pattern = vibrationOf(type);
  GameHelperAndroid::Vibrate(pattern.amplitude, pattern.lengthMs);
}

void GameHelper::ChangeSettingVibrate(bool value) {
  kVibrate.set(value ? 1 : 0);
}

void GameHelper::gotoStore(const std::string& idapp) {
  LinkOpener::open(fmt::format(kStoreLink, LinkOpener::percentEncode(idapp)));
}

void GameHelper::gotoLink(const std::string& url) {
  LinkOpener::open(url);
}

std::string GameHelper::getlinkStore() const {
  return fmt::format(kStoreLink, engine::Application::kIdentifier);
}

std::string GameHelper::getlinkHttpStore() const {
  return fmt::format(kHttpStoreLink, engine::Application::kIdentifier);
}

void GameHelper::openFanpage(const std::string& pageid) {
  const std::string id = LinkOpener::percentEncode(pageid);
  const bool app = checkPackageAppIsPresent(kFanpageApp);
  gotoLink(fmt::format(fmt::runtime(app ? kFanpageAppLink : kFanpageWebLink), id));
}

void GameHelper::rate() {
  appReview();
}

bool GameHelper::appReview() {
  try {
    GameHelperAndroid::appReview();
  } catch (const std::exception& e) {
    engine::logWarning(std::string("mysdk: ex=") + e.what());
  }
  return true;
}

bool GameHelper::checkPackageAppIsPresent(const std::string& pkg) const {
  return GameHelperAndroid::checkPackageAppIsPresent(pkg);
}

void GameHelper::configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime,
                                 const std::string& adid) {
  GameHelperAndroid::configAppOpenAd(typeShow, showat, isShowFirstOpen, deltime, adid);
}

void GameHelper::setRemoveAds4OpenAds(int isRemove) {
  GameHelperAndroid::setRemoveAds4OpenAds(isRemove);
}

void GameHelper::setAllowShowOpenAd(bool allow) {
  GameHelperAndroid::setAllowShowOpen(allow);
}

void GameHelper::setFlagAdShowing() {
  const AdsHelper* ads = AdsHelper::Instance();
  const bool allow = ads && ads->isAdsShowing ? false : isAlowShowOpen;
  GameHelperAndroid::setAllowShowOpen(allow);
}

bool GameHelper::isOpenAdLoaded() {
  return GameHelperAndroid::isOpenAdLoaded();
}

void GameHelper::loadAppOpenAdFull4First() {
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads || ads->isShowOpenAds(true) < 1) return;
  if (openAdType() == 0) return;
  ads->loadFull4ThisTurn(true, kFirstOpenLevel, false, nullptr);
}

bool GameHelper::showAppOpenAdFirst() {
  engine::logDebug(fmt::format("mysdk: showAppOpenAdFirst isAlowShowOpen={0}", isAlowShowOpen));
  if (!isAlowShowOpen) {
    // One refusal consumes the block.
    isAlowShowOpen = true;
    return false;
  }
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads || ads->isShowOpenAds(true) < 1) return false;
  const int type = openAdType();
  if (type == 0 || type == 2 || type == 4) {
    // The native ad reports its own end; as far as the caller knows nothing showed.
    GameHelperAndroid::showAppOpenAd(true);
    return false;
  }
  const bool shown = ads->showFull(true, kFirstOpenLevel, false, true, "OpenAds_first", false,
                                   false, &GameHelper::onFirstOpenAdState, true);
  if (type == 3 && !shown) GameHelperAndroid::showAppOpenAd(true);
  return shown;
}

void GameHelper::onFirstOpenAdState(AD_State state) {
  if (state != AD_State::AD_SHOW && state != AD_State::AD_SHOW_FAIL &&
      state != AD_State::AD_CLOSE) {
    return;
  }
  SDKManager* manager = SDKManager::Instance();
  if (manager) manager->hideWaitPopup();
  if (state == AD_State::AD_SHOW) return;
  SDKManager::freezeForAd(false);
}

bool GameHelper::showCMP() {
  if (isShowCMP || kShowCmp.get() >= 1) {
    GameAdsHelperBridge::onNotShowCMP();
    return false;
  }
  isShowCMP = true;
  GameHelperAndroid::showCMP(false);
  return true;
}

bool GameHelper::isRequestIDFA() {
  const int value = GameKeys::kRequestIdfa.get();
  engine::logDebug(fmt::format("mysdk: requestIDFA lvshowrequest={}", value));
  return false;
}

void GameHelper::requestIDFA() {
  GameKeys::kRequestIdfa.set(-1);
}

std::int64_t GameHelper::CurrentTimeMilisReal() {
  return GameHelperAndroid::CurrentTimeMilisReal();
}

int GameHelper::getFreeMem() {
  return GameHelperAndroid::getFreeMem();
}

int GameHelper::getFreeDisk() const {
  return kFreeDiskMb;
}

float GameHelper::getScreenWidth() const {
  return static_cast<float>(engine::Screen::width());
}

void GameHelper::switchFlash(bool isOn) {
  GameHelperAndroid::switchFlash(isOn);
}

// The facade's own screen information is nothing on this platform.
void GameHelper::ScreenInfo() {}

void GameHelper::pushNotify(int when, const std::string& title, const std::string& msg) {
  engine::logDebug(fmt::format("mysdk: pushNotify when={}, title={}, msg={}", when, title, msg));
}

bool GameHelper::checkLvXaDu() const {
  return true;
}

}  // namespace rodove::sdk
