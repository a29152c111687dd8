#include "sdk/ads/placement/ad_audio_helper.hpp"

#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/odeeo/audio_ad_logo.hpp"
#include "platform/odeeo/audio_ad_unit.hpp"
#include "platform/odeeo/odeeo_sdk.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/ads/placement/odeeo_ad.hpp"
#include "sdk/ads/placement/placement_keys.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/sdk_util.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::DeviceProfile;
using platform::android::PlacementAdScript;
using rodove::sdk::GameKeys;
using rodove::sdk::SdkUtil;

constexpr int kLatencyMs = 1000;
constexpr int kPlayMs = 3000;

class AdAudioHelperThreadTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DeviceProfile profile = DeviceProfile::defaults();
    profile.placementAds["odeeo"] =
        PlacementAdScript{.fills = true, .latencyMs = kLatencyMs, .playMs = kPlayMs};
    DeviceProfile::install(profile);
    engine::GameObject& root = scene().create("Canvas");
    canvas = &root.add<engine::UiCanvas>();
    engine::GameObject& slotObject = scene().create("AudioAdSlot", &root.transform());
    slot = &slotObject.add<engine::UiRect>();
    helper = &AdAudioHelper::CreateInScene(scene());
    odeeo = dynamic_cast<OdeeoAd*>(helper->listAdRes.at(0));
    ASSERT_NE(odeeo, nullptr);
    step();
    ads_helper_keys::kCountFullForPoints.set(4);
  }

  // Frames until `ms` of real time have passed.
  void runMs(int ms) { run(ms / 1000.0); }

  engine::UiCanvas* canvas = nullptr;
  engine::UiRect* slot = nullptr;
  AdAudioHelper* helper = nullptr;
  OdeeoAd* odeeo = nullptr;
};

TEST_F(AdAudioHelperThreadTest, AShowGoesThroughOnlyPastEveryGate) {
  struct Case {
    const char* name;
    int shown;
    int enable;
    // Seconds since the last audio ad; nothing: none yet.
    std::optional<int> sinceLast;
    bool requested;
  };
  const Case cases[] = {
      {"3 interstitials of 3", 3, 1, std::nullopt, false},
      {"4 interstitials of 3", 4, 1, std::nullopt, true},
      {"switched off", 4, 0, std::nullopt, false},
      {"60 s of a 75 s cool-down", 4, 1, 60, false},
      {"75 s of a 75 s cool-down", 4, 1, 75, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    odeeo->close();
    odeeo->stateShowAd = OdeeoAd::kStateIdle;
    engine::Log::clear();
    ads_helper_keys::kCountFullForPoints.set(c.shown);
    GameKeys::kAdaudioEnable.set(c.enable);
    helper->tShowAd = c.sinceLast ? SdkUtil::CurrentTimeMilis() - *c.sinceLast * 1000LL : 0;

    AdAudioHelper::show(canvas, slot);

    EXPECT_TRUE(engine::Log::contains(
        "mysdk: adau AdAudioHelper show cofuu=" + std::to_string(c.shown) + ", cf=3"));
    EXPECT_EQ(odeeo->adUnit != nullptr, c.requested);
    EXPECT_EQ(odeeo->stateShowAd, c.requested ? OdeeoAd::kStateWaiting : OdeeoAd::kStateIdle);
    const bool overTime = !c.sinceLast || *c.sinceLast >= 75;
    EXPECT_EQ(engine::Log::contains("mysdk: adau AdAudioHelper show cf time="), !c.requested);
    if (!c.requested) {
      EXPECT_TRUE(engine::Log::contains(std::string("mysdk: adau AdAudioHelper show cf time=") +
                                        (overTime ? "True" : "False")));
    }
  }
}

TEST_F(AdAudioHelperThreadTest, TheStartAndTheEndOfAnAdBothRestartTheCoolDown) {
  AdAudioHelper::show(canvas, slot);
  ASSERT_EQ(odeeo->stateShowAd, OdeeoAd::kStateWaiting);
  EXPECT_EQ(helper->tShowAd, 0);

  // The ad arrives and plays without a new request.
  runMs(kLatencyMs + 100);
  ASSERT_EQ(odeeo->stateShowAd, OdeeoAd::kStateShowing);
  ASSERT_TRUE(odeeo->adUnit->isPlaying());
  const std::int64_t started = helper->tShowAd;
  EXPECT_GT(started, 0);
  EXPECT_NEAR(static_cast<double>(started), static_cast<double>(SdkUtil::CurrentTimeMilis()), 200);

  runMs(kPlayMs + 100);
  EXPECT_EQ(odeeo->stateShowAd, OdeeoAd::kStateIdle);
  EXPECT_GE(helper->tShowAd, started + kPlayMs);
  const std::int64_t ended = helper->tShowAd;
  // The SDK has the next ad ready soon after.
  runMs(kLatencyMs + 100);
  EXPECT_TRUE(odeeo->isAdOk);

  // 60 s after the end the cool-down still holds; at 75 s the next ad, already there, plays
  // at once.
  clock().set(ended + 60000);
  AdAudioHelper::show(canvas, slot);
  EXPECT_TRUE(engine::Log::contains("mysdk: adau AdAudioHelper show cf time=False"));
  EXPECT_FALSE(odeeo->adUnit->isPlaying());
  clock().set(ended + 75000);
  AdAudioHelper::show(canvas, slot);
  EXPECT_EQ(odeeo->stateShowAd, OdeeoAd::kStateShowing);
  EXPECT_TRUE(odeeo->adUnit->isPlaying());

  // Closing ends it early and restarts the cool-down too.
  clock().advance(1000);
  AdAudioHelper::close();
  EXPECT_EQ(helper->tShowAd, SdkUtil::CurrentTimeMilis());
  EXPECT_EQ(odeeo->adUnit, nullptr);
}

TEST_F(AdAudioHelperThreadTest,
       TheUnitIsCreatedOnceWaitsAndHidingReturnsToIdleWithoutStoppingTheAd) {
  AdAudioHelper::show(canvas, slot);
  ASSERT_NE(odeeo->adUnit, nullptr);
  platform::odeeo::AudioAdUnit* unit = odeeo->adUnit.get();
  EXPECT_EQ(unit->adType(), platform::odeeo::AudioAdUnit::kTypeAudioLogo);
  EXPECT_EQ(unit->linkedRect(), slot);
  EXPECT_EQ(unit->logoPosition(), platform::odeeo::AudioAdUnit::kPositionCustom);
  EXPECT_EQ(unit->actionButtonDelay(), OdeeoAd::kActionButtonDelay);
  EXPECT_TRUE(odeeo->gameObject().activeSelf());
  EXPECT_EQ(unit->logo(), nullptr);

  // A second request before the ad came keeps the unit and still waits.
  AdAudioHelper::show(canvas, slot);
  EXPECT_EQ(odeeo->adUnit.get(), unit);
  EXPECT_EQ(odeeo->stateShowAd, OdeeoAd::kStateWaiting);

  runMs(kLatencyMs + 100);
  ASSERT_NE(unit->logo(), nullptr);
  EXPECT_EQ(&unit->logo()->transform().parent()->gameObject(), &slot->gameObject());

  // The screen goes: idle and out of sight, but what plays plays on until its end.
  AdAudioHelper::hide();
  EXPECT_EQ(odeeo->stateShowAd, OdeeoAd::kStateIdle);
  EXPECT_FALSE(odeeo->gameObject().activeSelf());
  EXPECT_TRUE(unit->isPlaying());
  runMs(kPlayMs + 100);
  EXPECT_FALSE(unit->isPlaying());
  EXPECT_EQ(unit->logo(), nullptr);
}

TEST_F(AdAudioHelperThreadTest, ARequestWithoutCanvasOrRectangleDoesNothing) {
  for (const auto& [cv, rect] :
       {std::pair<engine::UiCanvas*, engine::UiRect*>{nullptr, slot}, {canvas, nullptr}}) {
    SCOPED_TRACE(cv ? "no rectangle" : "no canvas");
    odeeo->gameObject().setActive(false);
    AdAudioHelper::show(cv, rect);
    EXPECT_EQ(odeeo->adUnit, nullptr);
    EXPECT_EQ(odeeo->stateShowAd, OdeeoAd::kStateIdle);
    EXPECT_FALSE(odeeo->gameObject().activeSelf());
  }
}

TEST_F(AdAudioHelperThreadTest, OnlyAConsentTextOfSixCharactersOrMoreIsStoredAndPassedOn) {
  struct Case {
    int state;
    const char* text;
    bool taken;
  };
  const Case cases[] = {{1, "CPabc", false}, {0, "CPabcd", false}, {1, "CPabcd", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " " + c.text);
    engine::Log::clear();
    GameAdsHelperBridge::CBRequestGDPR().raise(c.state, c.text);
    step();
    EXPECT_EQ(placement_keys::kIabTcv2.get(), c.taken ? c.text : "");
    EXPECT_EQ(platform::odeeo::OdeeoSdk::recorded().consentString, c.taken ? c.text : "");
    EXPECT_FALSE(engine::Log::contains(c.text)) << "the consent text reached the log";
  }
}

TEST_F(AdAudioHelperThreadTest, AConsentRaisedOnAnotherThreadIsTakenOnTheMainThread) {
  std::thread native([] { GameAdsHelperBridge::CBRequestGDPR().raise(1, "CPconsent"); });
  native.join();
  EXPECT_EQ(placement_keys::kIabTcv2.get(), "");
  EXPECT_FALSE(platform::odeeo::OdeeoSdk::recorded().consentGranted.has_value());
  step();
  EXPECT_EQ(placement_keys::kIabTcv2.get(), "CPconsent");
  EXPECT_EQ(platform::odeeo::OdeeoSdk::recorded().consentGranted, true);
}

TEST_F(AdAudioHelperThreadTest, TheHelperStartsTheSdkAndASecondHelperGoes) {
  EXPECT_TRUE(platform::odeeo::OdeeoSdk::isInitialized());
  EXPECT_TRUE(engine::Log::contains("mysdk: adau PlayOnDemo init"));
  EXPECT_EQ(AdAudioHelper::Instance(), helper);
  engine::GameObject& second = scene().create("Second");
  second.add<AdAudioHelper>();
  step();
  EXPECT_EQ(AdAudioHelper::Instance(), helper);
  // The second object is freed once destroyed, so only the scene may be asked about it.
  EXPECT_EQ(scene().find("Second"), nullptr);
}

}  // namespace
