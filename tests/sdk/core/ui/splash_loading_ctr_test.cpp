#include "sdk/core/ui/splash_loading_ctr.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/fakes/fake_ads_adapter.hpp"
#include "tests/sdk/core/ui/sdk_ui_test.hpp"

namespace {

using rodove::sdk::AdsHelper;
using rodove::sdk::DUViviriv;
using rodove::sdk::SDKManager;
using rodove::sdk::SplashLoadingCtr;

class SplashLoadingCtrTest : public testing_support::SdkUiTest {
 protected:
  // A splash of its own over the SDK's loading canvas, started as given (start-up opens none
  // of its own here).
  SplashLoadingCtr& startSplash(float time, int isWaitCondition = 0, float minwait = 2.0f) {
    if (!SDKManager::Instance()) launch();
    engine::GameObject* object = engine::Resources::instantiate(
        "Popup/PopupSplashLoading", &SDKManager::Instance()->CanvasLoading->transform());
    SplashLoadingCtr* splash = object ? object->get<SplashLoadingCtr>() : nullptr;
    EXPECT_NE(splash, nullptr);
    splash->showLoading(time, isWaitCondition, minwait);
    handle = splash->handleAs<SplashLoadingCtr>();
    return *splash;
  }

  // The facade holds a network whose interstitial is loaded (or not yet).
  ads_fakes::FakeAdsAdapter& interstitialNetwork() {
    auto& network = scene().create("network").add<ads_fakes::FakeAdsAdapter>(AdsHelper::kAdmob);
    AdsHelper::Instance()->listStepShowFullCircle.push_back(&network);
    return network;
  }

  engine::Handle<SplashLoadingCtr> handle;
};

TEST_F(SplashLoadingCtrTest, TheBarFillsNinetyPercentOverThreeQuartersOfItsTime) {
  // Frames of 1/60 s on a 4 s bar: 30 % a second until 3 s, then 10 % a second.
  struct Row {
    int frames;
    const char* text;
  };
  const Row rows[] = {{1, "0%"},    {61, "30%"},  {179, "89%"},
                      {181, "90%"}, {211, "95%"}, {238, "99%"}};
  SplashLoadingCtr& splash = startSplash(4.0f);
  EXPECT_EQ(splash.txtFill->text, "0%");
  EXPECT_FLOAT_EQ(splash.timestep1, 3.0f);
  EXPECT_FLOAT_EQ(splash.timestep2, 1.0f);
  int done = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.frames);
    stepFrames(row.frames - done);
    done = row.frames;
    ASSERT_TRUE(handle);
    EXPECT_EQ(splash.txtFill->text, row.text);
    const float fill = std::stoi(row.text) / 100.0f;
    EXPECT_NEAR(splash.imgFill->fillAmount, fill, 0.01f);
  }
  stepFrames(3);
  EXPECT_FALSE(handle) << "a 4 s bar is gone after 4 s";
}

TEST_F(SplashLoadingCtrTest, WhenFullItAllowsTheFirstOpenAdAndHandsOverToStartUp) {
  SDKManager& manager = launch(1);
  ASSERT_TRUE(manager.splashLoadingCtr);
  EXPECT_FALSE(manager.isAllowShowFirstOpen);
  int finished = 0;
  bool allowedWhenFinished = false;
  SDKManager::CBFinishloadDing().subscribe([&] {
    ++finished;
    allowedWhenFinished = manager.isAllowShowFirstOpen;
  });
  run(3.9);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(manager.splashLoadingCtr);
  run(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(allowedWhenFinished);
  EXPECT_FALSE(manager.splashLoadingCtr);
  DUViviriv::CBGetconfig.raise();  // no splash listens any more
  run(1.0);
  EXPECT_EQ(finished, 1);
}

TEST_F(SplashLoadingCtrTest, TheConfigurationRetimesTheBarOnlyForHalfASecondOrMore) {
  struct Case {
    float start;
    int stored;
    float toTimeWait;
    float timeRun;  // after 1 s of bar time
  };
  const Case cases[] = {
      {4.0f, 10, 10.0f, 2.5f},  // the same part filled: 1 of 4 is 2.5 of 10
      {4.3f, 4, 4.3f, 1.0f},    // under half a second: nothing changes
      {4.4f, 4, 4.4f, 1.0f},
      {3.5f, 4, 4.0f, 1.0f * 4.0f / 3.5f},  // half a second exactly re-times
      {4.0f, 1, 2.0f, 0.5f},                // 1 s or less counts as 2 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    rodove::sdk::PrefsBase::Instance().setInt("time_splash_scr", c.stored);
    SplashLoadingCtr& splash = startSplash(c.start);
    splash.timeRun = 1.0f;
    DUViviriv::CBGetconfig.raise();
    EXPECT_FLOAT_EQ(splash.toTimeWait, c.toTimeWait);
    EXPECT_FLOAT_EQ(splash.timeRun, c.timeRun);
    EXPECT_FLOAT_EQ(splash.timestep1, 0.75f * c.toTimeWait);
    EXPECT_FLOAT_EQ(splash.timestep2, c.toTimeWait - 0.75f * c.toTimeWait);
    EXPECT_EQ(splash.stateGetCf, 0) << "without its wait mode the splash only re-times";
    scene().destroy(splash.gameObject());
    step();
  }
}

TEST_F(SplashLoadingCtrTest, ALoadedInterstitialMakesTheBarTenTimesFasterAfterTheLeastWait) {
  SplashLoadingCtr& splash = startSplash(10.0f);
  ads_fakes::FakeAdsAdapter& network = interstitialNetwork();
  network.setFullLoaded(true);
  run(1.9);
  EXPECT_FLOAT_EQ(splash.kTime, 1.0f) << "no speed-up before the least wait";
  EXPECT_EQ(splash.stateGetCf, 0);
  run(0.7);  // past 2 s, and the half-second poll after it
  EXPECT_EQ(splash.stateGetCf, 2);
  EXPECT_FLOAT_EQ(splash.kTime, 10.0f);
  // About 2.6 s in; the 7.4 s left go by in 0.74 s.
  run(0.8);
  EXPECT_FALSE(handle);
}

TEST_F(SplashLoadingCtrTest, ABarOfThreeSecondsOrLessNeverLooksForAnInterstitial) {
  SplashLoadingCtr& splash = startSplash(3.0f);
  interstitialNetwork().setFullLoaded(true);
  run(2.9);
  ASSERT_TRUE(handle);
  EXPECT_FLOAT_EQ(splash.kTime, 1.0f);
  EXPECT_FLOAT_EQ(splash.tcheckads, 0.0f);
}

TEST_F(SplashLoadingCtrTest, InWaitModeTheConfigurationTriplesTheSpeedAfterTheLeastWait) {
  // The level check holds, so the wait is cut to the least wait; the configuration then
  // brings its own time.
  SplashLoadingCtr& splash = startSplash(8.0f, 1, 3.0f);
  EXPECT_FLOAT_EQ(splash.toTimeWait, 3.0f);
  rodove::sdk::PrefsBase::Instance().setInt("time_splash_scr", 6);
  DUViviriv::CBGetconfig.raise();
  EXPECT_EQ(splash.stateGetCf, 1);
  EXPECT_FLOAT_EQ(splash.toTimeWait, 6.0f);
  run(2.95);
  EXPECT_FLOAT_EQ(splash.kTime, 1.0f);
  run(0.1);
  EXPECT_EQ(splash.stateGetCf, 2);
  EXPECT_FLOAT_EQ(splash.kTime, 3.0f);
  // The 3 s of bar left go by in 1 s.
  run(0.9);
  EXPECT_TRUE(handle);
  run(0.15);
  EXPECT_FALSE(handle);
}

TEST_F(SplashLoadingCtrTest, AShortTimeIsStretchedToTwoSeconds) {
  SplashLoadingCtr& splash = startSplash(0.5f);
  EXPECT_FLOAT_EQ(splash.toTimeWait, 2.0f);
  EXPECT_FLOAT_EQ(splash.minWait, 2.0f);
  run(1.95);
  EXPECT_TRUE(handle);
  run(0.1);
  EXPECT_FALSE(handle);
}

}  // namespace
