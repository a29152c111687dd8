#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/message_bus.hpp"
#include "engine/core/time.hpp"
#include "platform/android/app_lifecycle.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "platform/firebase/firebase_app.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/platform/firebase/analytics_lines.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"

namespace {

using ads_fakes::FakeAdsAdapter;
using ads_fakes::ShowAnswer;
using platform::android::HelperLibrary;
using rodove::sdk::AD_State;
using rodove::sdk::AdsHelper;
using rodove::sdk::GameHelper;
using rodove::sdk::PrefsBase;

// The TopOn adapter's splash ad, the facade's own app-open ad.
class SplashAdapter : public FakeAdsAdapter {
 public:
  // Its interstitials never load: only the AdMob one is in play.
  SplashAdapter()
      : FakeAdsAdapter(AdsHelper::kTopon, {.fullLoad = ads_fakes::LoadAnswer::Fail,
                                           .giftLoad = ads_fakes::LoadAnswer::Fail}) {}
  bool showSplashAds() override {
    ++splashShows;
    return splashReady;
  }
  bool splashReady = false;
  int splashShows = 0;
};

// The native side's app-open messages over scripted networks: AdMob's interstitial and the
// TopOn splash ad, with the start-up object and the platform facade.
class GameAdsHelperBridgeOpenAdTest : public ads_fakes::AdsHelperRig {
 protected:
  void SetUp() override {
    AdsHelperRig::SetUp();
    auto profile = platform::android::DeviceProfile::defaults();
    profile.answerDelayMs = 0;
    platform::android::DeviceProfile::install(profile);
    rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
    startUp = &makeStartUp(1);
    startUp->CBPauseGame = [this](bool paused) { pauses.push_back(paused); };
    platformFacade = &GameHelper::CreateInScene(scene());
    GameAdsHelperBridge::CreateInScene(scene());
    // Loaded only when a test says: a reload after a show must not fill it.
    admob = &makeAdapter(AdsHelper::kAdmob, {.fullLoad = ads_fakes::LoadAnswer::Fail,
                                             .fullShow = ShowAnswer::StaysOpen});
    splash = &scene().create("topon").add<SplashAdapter>();
    adapters.push_back(splash);
    facade = &makeFacade();
    openGate();
    HelperLibrary::clearCalls();
  }

  // isShowOpenAds(false) answers 1, interstitials may show at once.
  static void openGate() {
    PrefsBase& prefs = PrefsBase::Instance();
    prefs.setInt("cf_open_ad_showat", 1);
    prefs.setInt("mem_gl_count_play", 1);
    prefs.setInt("cf_open_ad_level_show", 0);
    prefs.setInt("cf_fullDeltatime", 0);
  }

  void native(const char* method, const std::string& text = "") {
    engine::MessageBus::send(GameAdsHelperBridge::kObjectName, method, text);
    step();
  }

  rodove::sdk::SDKManager* startUp = nullptr;
  GameHelper* platformFacade = nullptr;
  FakeAdsAdapter* admob = nullptr;
  SplashAdapter* splash = nullptr;
  AdsHelper* facade = nullptr;
  std::vector<bool> pauses;
};

TEST_F(GameAdsHelperBridgeOpenAdTest, TheGatesComeBeforeAnyShowAndOnlyAPassedOneClearsIsFirst) {
  struct Case {
    const char* name;
    bool adOnScreen;
    bool allowOpen;
    bool gateOpen;
    bool shows;
  };
  const Case cases[] = {
      {"an ad on screen", true, true, true, false},
      {"app-open ads blocked once", false, false, true, false},
      {"the facade's gate closed", false, true, false, false},
      {"every gate open", false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameAdsHelperBridge::isFirst = true;
    admob->setFullLoaded(true);
    admob->fullShowCalls = 0;
    facade->isAdsShowing = c.adOnScreen;
    platformFacade->isAlowShowOpen = c.allowOpen;
    PrefsBase::Instance().setInt("cf_open_ad_showat", c.gateOpen ? 1 : -1);
    pauses.clear();
    engine::Time::setTimeScale(1.0f);

    native("showOpenAd", "resume");
    EXPECT_EQ(admob->fullShowCalls, c.shows ? 1 : 0);
    EXPECT_EQ(GameAdsHelperBridge::isFirst, !c.shows);
    // One refusal consumes the block, whatever else stopped the request.
    EXPECT_TRUE(platformFacade->isAlowShowOpen);
    EXPECT_EQ(engine::Time::timeScale(), c.shows ? 0.0f : 1.0f);
    // Counts the frames the clock stood still.
    EXPECT_EQ(startUp->flagTimeScale > 0, c.shows);
    EXPECT_EQ(pauses, c.shows ? std::vector<bool>{true} : std::vector<bool>{});
    if (c.shows) {
      // Its end gives the game back its clock.
      admob->endFull(AD_State::AD_CLOSE);
      step();
      EXPECT_EQ(engine::Time::timeScale(), 1.0f);
      EXPECT_EQ(startUp->flagTimeScale, 0);
      EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    }
  }
}

TEST_F(GameAdsHelperBridgeOpenAdTest, TheShowtypeOrdersTheInterstitialAndTheFacadesOwnAppOpenAd) {
  struct Case {
    int type;
    bool splashReady;
    bool fullReady;
    int splashShows;
    int fullShows;
    bool libraryAsked;
  };
  const Case cases[] = {
      // 0 and 2: the facade's own app-open ad first.
      {0, true, true, 1, 0, false},
      {0, false, true, 1, 1, false},
      {2, true, true, 1, 0, false},
      {0, false, false, 1, 0, false},
      // Any other type: the interstitial first.
      {1, true, true, 0, 1, false},
      {4, true, false, 1, 0, false},
      {1, false, false, 1, 0, false},
      // 3: the library's own app-open ad when nothing else showed.
      {3, false, false, 1, 0, true},
      {3, true, false, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "type " << c.type << ", splash " << c.splashReady << ", full " << c.fullReady);
    facade->currConfig.OpenAdShowtype = c.type;
    splash->splashReady = c.splashReady;
    splash->splashShows = 0;
    admob->setFullLoaded(c.fullReady);
    admob->fullShowCalls = 0;
    HelperLibrary::clearCalls();
    GameAdsHelperBridge::isFirst = true;

    native("showOpenAd");
    EXPECT_EQ(splash->splashShows, c.splashShows);
    EXPECT_EQ(admob->fullShowCalls, c.fullShows);
    const auto asked = HelperLibrary::calls("showAppOpenAd");
    ASSERT_EQ(asked.size(), c.libraryAsked ? 1u : 0u);
    if (c.libraryAsked) {
      EXPECT_EQ(asked[0].args, std::vector<std::string>{"false"});
    }
    // Past the gates, shown or not.
    EXPECT_FALSE(GameAdsHelperBridge::isFirst);
    if (facade->isAdsShowing) admob->endFull(AD_State::AD_CLOSE);
    clock().advance(60'000);
    step();
  }
}

TEST_F(GameAdsHelperBridgeOpenAdTest, SwitchingAwayAndBackShowsTheAdmobInterstitialAsAnAppOpenAd) {
  platform::android::AppLifecycle::CreateInScene(scene());
  // The configuration hands the library its app-open interval.
  facade->currConfig.OpenAdShowat = 1;
  facade->currConfig.OpenAdDelTimeOpen = 30;
  facade->currConfig.OpenAdShowtype = 4;
  facade->configWithRegion(false);
  admob->setFullLoaded(true);

  // A short trip shows nothing.
  platform::android::AppLifecycle::toBackground();
  monotonicClock().advance(5'000);
  platform::android::AppLifecycle::toForeground();
  stepFrames(2);
  EXPECT_EQ(admob->fullShowCalls, 0);
  EXPECT_TRUE(GameAdsHelperBridge::isFirst);

  platform::android::AppLifecycle::toBackground();
  monotonicClock().advance(45'000);
  platform::android::AppLifecycle::toForeground();
  stepFrames(2);
  EXPECT_EQ(admob->fullShowCalls, 1);
  EXPECT_TRUE(facade->isAdsShowing);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(GameAdsHelperBridge::isFirst);
}

TEST_F(GameAdsHelperBridgeOpenAdTest, ARepeatedRequestIsServedOnlyUnderShowtype2) {
  splash->splashReady = true;
  for (int type : {0, 1, 3, 4, 2}) {
    SCOPED_TRACE(type);
    facade->currConfig.OpenAdShowtype = type;
    splash->splashShows = 0;
    native("showOpenAdsRe", "re");
    EXPECT_EQ(splash->splashShows, type == 2 ? 1 : 0);
    engine::Time::setTimeScale(1.0f);
  }
}

TEST_F(GameAdsHelperBridgeOpenAdTest, NativeAppOpenEventsLogTheCloseAndEndTheFirstOpenWait) {
  platform::firebase::FirebaseApp::createDefault();
  rodove::sdk::DUViviriv& hub = scene().create("DUViviriv").add<rodove::sdk::DUViviriv>();
  hub.InitializeFirebase();
  step();
  startUp->isAdsShowFirsted = true;
  native("onShowOpenNative", "onAdOpen");
  EXPECT_TRUE(startUp->isAdsShowFirsted);
  native("onShowOpenNative", "onFirstAdOpen");
  EXPECT_FALSE(startUp->isAdsShowFirsted);
  native("onShowOpenNative", "onAdClose");
  step();
  int closes = 0;
  for (const auto& line : testing_support::analyticsLines(dataPath())) {
    closes += line.value("event", "") == "show_ads_open_onAdClose";
  }
  EXPECT_EQ(closes, 1);
}

TEST_F(GameAdsHelperBridgeOpenAdTest, ThePaidTextGivesAnAppOpenPaidEventOnlyInThreeParts) {
  // Without a stored unit, the facade's own.
  facade->OpenAdIdAndroid = "scene-unit";
  native("onOpenAdPaidEvent", "1;USD;5");
  EXPECT_TRUE(engine::Log::contains("typeAds=3, adunitId=scene-unit,"));
  PrefsBase::Instance().setString("mem_df0_open_id", "open-unit");
  struct Case {
    const char* text;
    // The paid event as the analytics hub logs it; empty: none.
    const char* logged;
  };
  const Case cases[] = {
      {"0;USD;1200",
       "typeAds=3, adunitId=open-unit, precisionType=0, currencyCode=USD "
       "valueMicros=1200"},
      {"x;USD;y",
       "typeAds=3, adunitId=open-unit, precisionType=0, currencyCode=USD "
       "valueMicros=0"},
      {"2;EUR;77",
       "typeAds=3, adunitId=open-unit, precisionType=2, currencyCode=EUR "
       "valueMicros=77"},
      {"0;USD", ""},
      {"a;b;c;d", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Log::clear();
    native("onOpenAdPaidEvent", c.text);
    EXPECT_EQ(engine::Log::count("logEventAdsPaidAdmob typeAds"), *c.logged ? 1u : 0u);
    if (*c.logged) {
      EXPECT_TRUE(engine::Log::contains(c.logged));
    }
  }
}

TEST_F(GameAdsHelperBridgeOpenAdTest, TheTrackingAnswerIsStoredAndStartsTheNetworksOnce) {
  struct Case {
    const char* text;
    int stored;
  };
  const Case cases[] = {{"3", 1}, {"2", -1}, {"", -1}, {"13", 1}, {"0", -1}};
  // The facade's first frame started the networks already.
  ASSERT_EQ(admob->initCalls, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    native("requestIDFACallBack", c.text);
    EXPECT_EQ(PrefsBase::Instance().getInt("user_allow_track_ads", 0), c.stored);
    EXPECT_EQ(admob->initCalls, 1);
  }
}

TEST_F(GameAdsHelperBridgeOpenAdTest, ATrackingAnswerBeforeTheFirstFrameStartsTheNetworksOnce) {
  restartEngine();
  AdsHelperRig::adapters.clear();
  scene().create("AdsProcessCB").add<AdsProcessCB>();
  GameAdsHelperBridge::CreateInScene(scene());
  FakeAdsAdapter& network = makeAdapter(AdsHelper::kAdmob);
  makeFacade({}, false);
  engine::MessageBus::send(GameAdsHelperBridge::kObjectName, "requestIDFACallBack", "3");
  stepFrames(3);
  EXPECT_EQ(network.initCalls, 1);
}

}  // namespace
