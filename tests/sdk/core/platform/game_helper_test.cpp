#include "sdk/core/platform/game_helper.hpp"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/development.hpp"
#include "engine/core/log.hpp"
#include "engine/core/message_bus.hpp"
#include "engine/core/time.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "platform/android/java_exception.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/mutil_language.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::DeviceProfile;
using platform::android::HelperLibrary;
using rodove::sdk::AD_State;
using rodove::sdk::AdsHelper;
using rodove::sdk::GameHelper;
using rodove::sdk::PrefsBase;
using rodove::sdk::Type_vibreate;
using testing_support::EngineTest;

constexpr const char* kReconfigured = "mysdk: ads helper cf ads=";

// The first scene of the SDK: the dispatcher, optionally the ad facade, then the platform
// facade, on a phone that answers at once.
class GameHelperTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    prepare();
  }

  // The next run of the program, over the same store.
  void nextLaunch() {
    restartEngine();
    prepare();
  }

  void prepare() {
    DeviceProfile p = DeviceProfile::defaults();
    p.answerDelayMs = 0;
    DeviceProfile::install(p);
    rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
  }

  void addAds() { scene().create("AdsHelper").add<AdsHelper>(); }

  GameHelper& start(bool withAds = true) {
    if (withAds) addAds();
    GameHelper& helper = GameHelper::CreateInScene(scene());
    step();
    return helper;
  }

  // Lets the library send its answers and the main thread take them.
  void takeAnswers() {
    HelperLibrary::waitForAnswers();
    stepFrames(2);
  }

  static PrefsBase& prefs() { return PrefsBase::Instance(); }

  // isShowOpenAds(true) answers `firstOpen` on a first launch at level 1.
  static void allowFirstOpen(int firstOpen = 1) {
    prefs().setInt("cf_open_ad_showat", 1);
    prefs().setInt("mem_gl_count_play", 1);
    prefs().setInt("cf_open_ad_level_show", 1);
    prefs().setInt("cf_open_ad_show_firstopen", firstOpen);
  }
};

class GameHelperThreadTest : public GameHelperTest {};

TEST_F(GameHelperTest, RealTimeIsTheLocalWallTimeInMilliseconds) {
  struct Case {
    int offsetMinutes;
    std::int64_t expected;
  };
  for (const Case& c : {Case{0, kStartUtcMs}, Case{420, kStartUtcMs + 420 * 60000LL},
                        Case{-300, kStartUtcMs - 300 * 60000LL}}) {
    clock().setOffsetMinutes(c.offsetMinutes);
    EXPECT_EQ(GameHelper::CurrentTimeMilisReal(), c.expected) << c.offsetMinutes;
  }
  // It is the library's answer.
  EXPECT_EQ(HelperLibrary::count("getTimeLocal"), 3u);
}

TEST_F(GameHelperTest, CreationLoadsTheStoredCodesAndTheLanguageOfThePhone) {
  prefs().setString("mem_countryCode", "vn");
  prefs().setString("key_ads_identify", "abcd-1234");
  DeviceProfile p = DeviceProfile::current();
  p.language = "VI";
  DeviceProfile::install(p);
  GameHelper& helper = start();
  EXPECT_EQ(GameHelper::Instance(), &helper);
  EXPECT_EQ(helper.deviceid, engine::Application::deviceUniqueIdentifier());
  EXPECT_EQ(helper.countryCode, "vn");
  EXPECT_EQ(helper.AdsIdentify, "abcd-1234");
  EXPECT_EQ(helper.languageCode, "vi");
  EXPECT_EQ(prefs().getString("mem_languageCode", ""), "vi");
  EXPECT_TRUE(helper.isAlowShowOpen);
  // Both known: nothing is asked, and the stored region is applied once.
  EXPECT_EQ(HelperLibrary::count("getCountryCode"), 0u);
  EXPECT_EQ(HelperLibrary::count("getAdsIdentify"), 0u);
  EXPECT_EQ(engine::Log::count(kReconfigured), 1u);
  EXPECT_TRUE(engine::Log::contains("mysdk: mutil lang initRes 0"));
}

TEST_F(GameHelperTest, APhoneWithoutALanguageLeavesDefault) {
  DeviceProfile p = DeviceProfile::current();
  p.language = "";  // the library answers null
  DeviceProfile::install(p);
  GameHelper& helper = start();
  EXPECT_EQ(helper.languageCode, "default");
  EXPECT_FALSE(prefs().HasKey("mem_languageCode"));
}

TEST_F(GameHelperTest, TheFirstFrameAsksForWhatIsUnknown) {
  struct Case {
    const char* storedCountry;
    const char* storedId;
    std::size_t countryAsks;
    std::size_t idAsks;
  };
  const Case cases[] = {
      {"", "", 1, 1},
      {"default", "abcd", 1, 0},
      {"vn", "x", 0, 1},  // one character is no id
      {"vn", "00000000-0000-0000-0000-000000000000", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.storedCountry) + " / " + c.storedId);
    prefs().setString("mem_countryCode", c.storedCountry);
    prefs().setString("key_ads_identify", c.storedId);
    GameHelper& helper = start();
    EXPECT_EQ(HelperLibrary::count("getCountryCode"), c.countryAsks);
    EXPECT_EQ(HelperLibrary::count("getAdsIdentify"), c.idAsks);
    if (c.idAsks == 1) {
      EXPECT_TRUE(engine::Log::contains("mysdk: call getAdsIdentify"));
    }
    if (std::string(c.storedId).rfind("00000000", 0) == 0) {
      EXPECT_EQ(helper.AdsIdentify, "");
    }
    nextLaunch();
  }
}

TEST_F(GameHelperTest, WithoutTheAdFacadeTheFirstFrameAsksNothing) {
  start(false);
  EXPECT_EQ(HelperLibrary::count("getCountryCode"), 0u);
  EXPECT_EQ(HelperLibrary::count("getAdsIdentify"), 0u);
}

TEST_F(GameHelperTest, ASecondFacadeDoesNothing) {
  GameHelper& first = start();
  HelperLibrary::clearCalls();
  GameHelper& second = scene().create("GameHelper 2").add<GameHelper>();
  step();
  EXPECT_EQ(GameHelper::Instance(), &first);
  EXPECT_TRUE(second.deviceid.empty());
  EXPECT_EQ(HelperLibrary::count("getLanguageCode"), 0u);
}

TEST_F(GameHelperThreadTest, TheCountryAnswerIsStoredOnTheMainThreadAndReconfiguresOnlyWhenNew) {
  GameHelper& helper = start();
  ASSERT_EQ(HelperLibrary::count("getCountryCode"), 1u);
  takeAnswers();  // the phone answers "US" from its own thread
  EXPECT_EQ(helper.countryCode, "us");
  EXPECT_EQ(prefs().getString("mem_countryCode", ""), "us");
  EXPECT_TRUE(engine::Log::contains("mysdk: countryCode=US"));
  EXPECT_EQ(engine::Log::count(kReconfigured), 2u);  // the first frame, then the new code

  // The same code again, from yet another thread: stored, logged, no reconfiguration.
  std::thread other([] { engine::MessageBus::send("GameHelper", "HandleGetCountryCode", "US"); });
  other.join();
  stepFrames(2);
  EXPECT_EQ(engine::Log::count("mysdk: countryCode=US"), 2u);
  EXPECT_EQ(engine::Log::count(kReconfigured), 2u);

  std::thread changed([] { engine::MessageBus::send("GameHelper", "HandleGetCountryCode", "VN"); });
  changed.join();
  stepFrames(2);
  EXPECT_EQ(helper.countryCode, "vn");
  EXPECT_EQ(engine::Log::count(kReconfigured), 3u);
}

TEST_F(GameHelperThreadTest, TheLanguageOfThePhonesCountryIsHeardAtStartUp) {
  struct Case {
    const char* country;
    const char* language;
  };
  for (const Case& c : {Case{"VN", "vi"}, Case{"ES", "ca"}, Case{"XX", "default"}}) {
    SCOPED_TRACE(c.country);
    nextLaunch();
    prefs().setString("mem_countryCode", "");
    DeviceProfile p = DeviceProfile::current();
    p.country = c.country;
    DeviceProfile::install(p);
    start();
    EXPECT_EQ(rodove::sdk::MutilLanguage::Instance().languageCode4mutil, "");
    takeAnswers();
    EXPECT_EQ(rodove::sdk::MutilLanguage::Instance().languageCode4mutil, c.language);
  }
  EXPECT_TRUE(engine::Log::contains("mysdk: getLanguageCodeFromCountryCode countryCode=vn, re=vi"));
  // A launch that knows its country from the store hears it before any answer.
  nextLaunch();
  prefs().setString("mem_countryCode", "vn");
  start();
  EXPECT_EQ(HelperLibrary::count("getCountryCode"), 0u);
  EXPECT_EQ(rodove::sdk::MutilLanguage::Instance().languageCode4mutil, "vi");
}

TEST_F(GameHelperThreadTest, AnEmptyCountryAnswerIsStoredAsEmptySoTheNextLaunchAsksAgain) {
  DeviceProfile p = DeviceProfile::current();
  p.country = "";
  DeviceProfile::install(p);
  GameHelper& helper = start();
  takeAnswers();
  EXPECT_EQ(helper.countryCode, "");
  EXPECT_TRUE(prefs().HasKey("mem_countryCode"));
  nextLaunch();
  start();
  EXPECT_EQ(HelperLibrary::count("getCountryCode"), 1u);
}

TEST_F(GameHelperThreadTest, AZeroedAdvertisingIdAnsweredIsTreatedAsEmpty) {
  DeviceProfile p = DeviceProfile::current();
  p.limitedTracking = true;
  DeviceProfile::install(p);
  GameHelper& helper = start();
  takeAnswers();
  EXPECT_EQ(helper.AdsIdentify, "");
  EXPECT_EQ(prefs().getString("key_ads_identify", "unset"), "");
}

TEST_F(GameHelperThreadTest, TheAdvertisingIdIsStoredAndMaskedInTheLog) {
  const std::string id = DeviceProfile::current().advertisingId;
  GameHelper& helper = start();
  takeAnswers();
  EXPECT_EQ(helper.AdsIdentify, id);
  EXPECT_EQ(prefs().getString("key_ads_identify", ""), id);
  EXPECT_FALSE(engine::Log::contains(id));
  EXPECT_TRUE(engine::Log::contains("mysdk: AdsIdentify=" + id.substr(0, 4) + "****"));

  engine::Development::setEnabled(true);
  engine::MessageBus::send("GameHelper", "HandleGetAdsIdentify", id);
  stepFrames(2);
  EXPECT_TRUE(engine::Log::contains("mysdk: AdsIdentify=" + id));
}

TEST_F(GameHelperTest, OnlyTheRegisteredAnswersReachTheFacade) {
  start();
  HelperLibrary::clearCalls();
  // A message naming another member of the facade goes nowhere.
  engine::MessageBus::send("GameHelper", "showCMP", "");
  engine::MessageBus::send("GameHelper", "gotoLink", "https://evil.example");
  stepFrames(2);
  EXPECT_EQ(HelperLibrary::count("ShowconsentCMP"), 0u);
  EXPECT_TRUE(platform::android::startedIntents().empty());
  EXPECT_TRUE(engine::Log::contains("message showCMP to 'GameHelper' has no handler"));
}

TEST_F(GameHelperTest, VibrationFollowsTheTableAndTheSetting) {
  GameHelper& helper = start();
  struct Case {
    int type;
    const char* amplitude;
    const char* length;
  };
  const Case cases[] = {{0, "100", "200"}, {1, "-1", "70"}, {2, "-1", "60"},  {3, "-1", "50"},
                        {4, "70", "40"},   {5, "85", "55"}, {6, "100", "70"}, {7, "60", "35"},
                        {42, "60", "35"},  {-1, "60", "35"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    HelperLibrary::clearCalls();
    helper.Vibrate(static_cast<Type_vibreate>(c.type));
    const auto calls = HelperLibrary::calls("vibrate");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[1], c.amplitude);
    EXPECT_EQ(calls[0].args[2], c.length);
  }
  helper.ChangeSettingVibrate(false);
  EXPECT_EQ(prefs().getInt("key_config_vibrate", 1), 0);
  HelperLibrary::clearCalls();
  helper.Vibrate(Type_vibreate::Vib_Max);
  EXPECT_EQ(HelperLibrary::count("vibrate"), 0u);
  helper.ChangeSettingVibrate(true);
  EXPECT_EQ(prefs().getInt("key_config_vibrate", 0), 1);
}

TEST_F(GameHelperTest, LibraryFailuresReachTheCallerExceptTheReview) {
  GameHelper& helper = start();
  HelperLibrary::setFailing("vibrate", true);
  HelperLibrary::setFailing("appReview", true);
  EXPECT_THROW(helper.Vibrate(Type_vibreate::Vib_Light), platform::android::JavaException);
  EXPECT_TRUE(helper.appReview());
  EXPECT_TRUE(engine::Log::contains("mysdk: ex=java.lang.IllegalStateException"));
  EXPECT_NO_THROW(helper.rate());
}

TEST_F(GameHelperTest, LinksOpenOnlyWithWebAndStoreSchemes) {
  GameHelper& helper = start();
  helper.gotoLink("https://rodove.example/news");
  helper.gotoLink("HTTP://rodove.example");
  helper.gotoLink("market://details?id=com.other");
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd",
                          "intent://scan/#Intent;scheme=zxing;end", "fb://page/1", "no scheme"}) {
    helper.gotoLink(bad);
  }
  const auto started = platform::android::startedIntents();
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[0].action, "android.intent.action.VIEW");
  EXPECT_EQ(started[0].data, "https://rodove.example/news");
  EXPECT_EQ(started[2].data, "market://details?id=com.other");
  EXPECT_TRUE(engine::Log::contains("mysdk: link refused"));
}

TEST_F(GameHelperTest, StoreAndPageIdsArePercentEncoded) {
  GameHelper& helper = start();
  helper.gotoStore("com.rodove.fight");
  helper.gotoStore("com.x&referrer=evil#frag");
  helper.openFanpage("rodove games");
  const auto started = platform::android::startedIntents();
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[0].data, "market://details?id=com.rodove.fight");
  EXPECT_EQ(started[1].data, "market://details?id=com.x%26referrer%3Devil%23frag");
  // The social network's app is never found here, so its web page opens.
  EXPECT_EQ(started[2].data, "https://www.facebook.com/rodove%20games");
  EXPECT_EQ(helper.getlinkStore(), "market://details?id=com.rodove.dunvale");
  EXPECT_EQ(helper.getlinkHttpStore(),
            "https://play.google.com/store/apps/details?id=com.rodove.dunvale");
}

TEST_F(GameHelperTest, TheFirstOpenAdOverTheTypes) {
  GameHelper& helper = start();
  allowFirstOpen();
  struct Case {
    int type;
    bool nativeAsked;
  };
  for (const Case& c :
       {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, true}, Case{4, true}}) {
    SCOPED_TRACE(c.type);
    prefs().setInt("cf_open_ad_type", c.type);
    HelperLibrary::clearCalls();
    // No interstitial is ready on this phone, so no type shows one.
    EXPECT_FALSE(helper.showAppOpenAdFirst());
    const auto asked = HelperLibrary::calls("showAppOpenAd");
    EXPECT_EQ(asked.size(), c.nativeAsked ? 1u : 0u);
    if (c.nativeAsked) {
      EXPECT_EQ(asked[0].args, std::vector<std::string>{"true"});
    }
  }
}

TEST_F(GameHelperTest, ARefusedFirstOpenShowReArmsTheSwitch) {
  GameHelper& helper = start();
  allowFirstOpen();
  helper.isAlowShowOpen = false;
  HelperLibrary::clearCalls();
  EXPECT_FALSE(helper.showAppOpenAdFirst());
  EXPECT_TRUE(helper.isAlowShowOpen);
  EXPECT_EQ(HelperLibrary::count("showAppOpenAd"), 0u);
  EXPECT_TRUE(engine::Log::contains("mysdk: showAppOpenAdFirst isAlowShowOpen=false"));
  EXPECT_FALSE(helper.showAppOpenAdFirst());
  EXPECT_EQ(HelperLibrary::count("showAppOpenAd"), 1u);  // type 0: the native ad
}

TEST_F(GameHelperTest, TheFirstOpenAdNeedsTheFacadeAndItsGate) {
  GameHelper& helper = start(false);
  allowFirstOpen();
  EXPECT_FALSE(helper.showAppOpenAdFirst());
  addAds();
  step();
  allowFirstOpen(0);  // the first-open mode is off
  EXPECT_FALSE(helper.showAppOpenAdFirst());
  EXPECT_EQ(HelperLibrary::count("showAppOpenAd"), 0u);
}

TEST_F(GameHelperTest, TheFirstOpenCallbackResumesTheGameOnItsEnd) {
  start();
  auto& manager = scene().create("SDKManager").add<rodove::sdk::SDKManager>();
  std::vector<bool> pauses;
  manager.CBPauseGame = [&](bool paused) { pauses.push_back(paused); };
  struct Case {
    AD_State state;
    bool resumes;
  };
  for (const Case& c : {Case{AD_State::AD_SHOW, false}, Case{AD_State::AD_LOAD_OK, false},
                        Case{AD_State::AD_SHOW_MISS_CB, false}, Case{AD_State::AD_SHOW_FAIL, true},
                        Case{AD_State::AD_CLOSE, true}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    manager.flagTimeScale = 5;
    engine::Time::setTimeScale(0.0f);
    pauses.clear();
    GameHelper::onFirstOpenAdState(c.state);
    EXPECT_EQ(manager.flagTimeScale, c.resumes ? 0 : 5);
    EXPECT_EQ(engine::Time::timeScale(), c.resumes ? 1.0f : 0.0f);
    EXPECT_EQ(pauses, c.resumes ? std::vector<bool>{false} : std::vector<bool>{});
  }
}

TEST_F(GameHelperTest, ConsentIsAskedOncePerProcessAndOnlyWhileNeverShown) {
  GameHelper& helper = start();
  std::vector<std::pair<int, std::string>> heard;
  GameAdsHelperBridge::CBRequestGDPR().subscribe(
      [&](int state, std::string detail) { heard.emplace_back(state, detail); });
  EXPECT_TRUE(helper.showCMP());
  const auto asked = HelperLibrary::calls("ShowconsentCMP");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].args[1], "false");
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(helper.showCMP());
  EXPECT_EQ(HelperLibrary::count("ShowconsentCMP"), 1u);
  EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{0, "0"}}));

  // The next process asks again, unless the dialog was shown.
  nextLaunch();
  EXPECT_TRUE(start().showCMP());
  nextLaunch();
  prefs().setInt("mem_show_CMP", 1);
  EXPECT_FALSE(start().showCMP());
  EXPECT_EQ(HelperLibrary::count("ShowconsentCMP"), 0u);
}

TEST_F(GameHelperTest, AppOpenSwitchesAreForwarded) {
  GameHelper& helper = start();
  AdsHelper* ads = AdsHelper::Instance();
  HelperLibrary::clearCalls();
  helper.configAppOpenAd(1, 2, 3, 4, "ca-open");
  helper.setRemoveAds4OpenAds(1);
  helper.setAllowShowOpenAd(false);
  EXPECT_FALSE(helper.isOpenAdLoaded());
  HelperLibrary::setOpenAdLoaded(true);
  EXPECT_TRUE(helper.isOpenAdLoaded());
  helper.setFlagAdShowing();  // nothing on screen: the switch itself
  ads->isAdsShowing = true;
  helper.setFlagAdShowing();  // an ad on screen: never
  const auto calls = HelperLibrary::calls();
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].method, "configAppOpenAd");
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"<dunvale.engine.GameActivity>", "1", "2", "3",
                                                     "4", "\"ca-open\""}));
  EXPECT_EQ(calls[1].method, "setRemoveAds4OpenAds");
  EXPECT_EQ(calls[2].args, std::vector<std::string>{"false"});
  EXPECT_EQ(calls[5].args, std::vector<std::string>{"true"});
  EXPECT_EQ(calls[6].args, std::vector<std::string>{"false"});
}

TEST_F(GameHelperTest, SmallAnswers) {
  GameHelper& helper = start();
  EXPECT_EQ(helper.getFreeDisk(), 10000);
  EXPECT_EQ(helper.getFreeMem(), DeviceProfile::current().memoryMB / 2);
  EXPECT_FLOAT_EQ(helper.getScreenWidth(), 1920.0f);
  EXPECT_TRUE(helper.checkLvXaDu());
  EXPECT_FALSE(helper.isRequestIDFA());
  EXPECT_TRUE(engine::Log::contains("mysdk: requestIDFA lvshowrequest=0"));
  helper.requestIDFA();
  EXPECT_EQ(prefs().getInt("lv_show_request_idfa", 0), -1);
  helper.pushNotify(5, "Hi", "Come back");
  EXPECT_TRUE(engine::Log::contains("mysdk: pushNotify when=5, title=Hi, msg=Come back"));
  EXPECT_FALSE(helper.checkPackageAppIsPresent("com.facebook.katana"));
  EXPECT_FALSE(helper.shareImage2Imessage());
}

}  // namespace
