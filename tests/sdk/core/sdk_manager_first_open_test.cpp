#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"

namespace {

using ads_fakes::AdsHelperRig;
using ads_fakes::FakeAdsAdapter;
using platform::android::HelperLibrary;
using rodove::sdk::AdsHelper;
using rodove::sdk::PrefsBase;
using rodove::sdk::SDKManager;

// The first-open wait with a real facade over one fake network whose interstitial loads at a
// chosen time (or never): first launch, no splash, first-open mode 2, W = 20 s.
class SDKManagerFirstOpenTest : public AdsHelperRig {
 protected:
  SDKManager& start(int type) {
    auto p = platform::android::DeviceProfile::defaults();
    p.answers = false;
    platform::android::DeviceProfile::install(p);
    rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
    PrefsBase& prefs = PrefsBase::Instance();
    prefs.setInt("cf_open_ad_showat", 1);
    prefs.setInt("cf_open_ad_level_show", 1);
    prefs.setInt("cf_open_ad_show_firstopen", 2);
    prefs.setInt("cf_open_ad_type", type);
    prefs.setInt("cf_fullDeltatime", 0);
    prefs.setString("cf_step_full", "cir:0");
    rodove::sdk::GameHelper::CreateInScene(scene());
    SDKManager& manager = SDKManager::CreateInScene(scene());
    manager.flagShowSplashLoading = 0;
    // Its loads never answer: the test decides when an interstitial is there.
    network = &makeAdapter(0, ads_fakes::FakeAdsScript{.fullLoad = ads_fakes::LoadAnswer::Never});
    makeFacade([type](AdsHelper& ads) {
      ads.currConfig.OpenAdShowtype = type;
      ads.currConfig.OpenAdTimeWaitShowFirst = 20;
      ads.currConfig.OpenAdIsShowFirstOpen = 2;
    });
    return manager;
  }

  // Steps until the network was asked to show (or `until` seconds); the time it was asked.
  double runUntilShown(double loadedAt, double until) {
    for (double t = 0.0; t < until; t += kFrame) {
      if (loadedAt >= 0.0 && t >= loadedAt && !network->getFullLoaded()) {
        network->setFullLoaded(true);
      }
      if (network->fullShowCalls > 0) return t;
      step();
    }
    return -1.0;
  }

  FakeAdsAdapter* network = nullptr;
};

TEST_F(SDKManagerFirstOpenTest, TypeOneShowsTheInterstitialASecondAfterTheWaitPopup) {
  struct Case {
    double loadedAt;
    double shownFrom, shownBy;  // < 0: never
  };
  for (const Case& c : {Case{0.0, 0.9, 2.0}, Case{6.0, 6.9, 8.0}, Case{-1.0, -1.0, -1.0}}) {
    SCOPED_TRACE(c.loadedAt);
    restartEngine();
    adapters.clear();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    SDKManager& manager = start(1);
    const double shownAt = runUntilShown(c.loadedAt, 25.0);
    if (c.shownFrom < 0.0) {
      EXPECT_LT(shownAt, 0.0);
      EXPECT_EQ(manager.stateShowFirstAds, 0);
      continue;
    }
    ASSERT_GE(shownAt, c.shownFrom);
    EXPECT_LE(shownAt, c.shownBy);
    EXPECT_TRUE(engine::Log::contains("mysdk: sdkmanager wait show first ok"));
    EXPECT_TRUE(engine::Log::contains("mysdk: SdkManager doShowFirst Update5"));
    EXPECT_EQ(HelperLibrary::count("showAppOpenAd"), 0u);
    // Frozen while it shows; its close resumes the game.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    run(2.0);
    EXPECT_EQ(manager.flagTimeScale, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

TEST_F(SDKManagerFirstOpenTest, ANativeFirstAdDuringTheWaitPopupGivesTheClockBack) {
  SDKManager& manager = start(1);
  network->setFullLoaded(true);
  for (int frame = 0; frame < 60 && manager.stateShowFirstAds == 0; ++frame) step();
  ASSERT_EQ(manager.stateShowFirstAds, 1);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  // The native app-open ad of the first open showed meanwhile.
  manager.onFirstAdShow();
  run(1.5);
  EXPECT_EQ(network->fullShowCalls, 0);
  EXPECT_EQ(manager.stateShowFirstAds, 0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(manager.flagTimeScale, 0);
}

TEST_F(SDKManagerFirstOpenTest, TypeTwoGoesForTheOpenAdOnceAnInterstitialIsThereAfter12s) {
  SDKManager& manager = start(2);
  network->setFullLoaded(true);
  double askedAt = -1.0;
  for (double t = 0.0; t < 25.0 && askedAt < 0.0; t += kFrame) {
    step();
    if (HelperLibrary::count("showAppOpenAd") > 0) askedAt = t;
  }
  // Type 2 shows the native app-open ad, whose own messages end the wait.
  ASSERT_GE(askedAt, 12.0);
  EXPECT_LE(askedAt, 12.6);
  EXPECT_TRUE(engine::Log::contains("mysdk: SdkManager doShowFirst Update3"));
  EXPECT_EQ(manager.tcheckFirstShow, 10000.0f);
  EXPECT_EQ(network->fullShowCalls, 0);
}

}  // namespace
