#include "platform/odeeo/audio_ad_unit.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_service.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/odeeo/audio_ad_logo.hpp"
#include "platform/odeeo/odeeo_sdk.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::PlacementAdScript;
using platform::odeeo::AudioAdUnit;
using platform::odeeo::OdeeoSdk;

class AudioAdUnitThreadTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject& root = scene().create("Canvas");
    canvas = &root.add<engine::UiCanvas>();
    slot = &scene().create("Slot", &root.transform()).add<engine::UiRect>();
  }

  // The unit's events, in order.
  void listen(AudioAdUnit& unit) {
    unit.listener.availabilityChanged = [this](bool on) {
      heard.push_back(on ? "available" : "taken");
    };
    unit.listener.show = [this] { heard.push_back("show"); };
    unit.listener.impression = [this] { heard.push_back("impression"); };
    unit.listener.close = [this] { heard.push_back("close"); };
  }

  engine::UiCanvas* canvas = nullptr;
  engine::UiRect* slot = nullptr;
  std::vector<std::string> heard;
};

TEST_F(AudioAdUnitThreadTest, AnAdComesAfterTheLatencyPlaysWithItsLogoAndTheNextOneFollows) {
  AudioAdUnit unit(AudioAdUnit::kTypeAudioLogo,
                   PlacementAdScript{.latencyMs = 1000, .playMs = 2000});
  listen(unit);
  unit.linkLogoToRect(slot, canvas, AudioAdUnit::kPositionCustom);
  run(0.9);
  EXPECT_FALSE(unit.isAvailable());
  unit.showAd();
  EXPECT_FALSE(unit.isPlaying()) << "nothing to play yet";
  run(0.2);
  ASSERT_TRUE(unit.isAvailable());

  unit.showAd();
  EXPECT_TRUE(unit.isPlaying());
  ASSERT_NE(unit.logo(), nullptr);
  EXPECT_EQ(&unit.logo()->transform().parent()->gameObject(), &slot->gameObject());
  EXPECT_EQ(unit.logo()->gameObject().get<engine::UiRect>()->screenRect().width,
            slot->screenRect().width);
  run(1.0);
  EXPECT_NEAR(unit.logo()->progress(), 0.5f, 0.05f);
  run(1.1);
  EXPECT_FALSE(unit.isPlaying());
  EXPECT_EQ(unit.logo(), nullptr);
  run(1.0);
  EXPECT_TRUE(unit.isAvailable());
  EXPECT_EQ(heard, (std::vector<std::string>{"available", "taken", "show", "impression", "close",
                                             "available"}));
}

TEST_F(AudioAdUnitThreadTest, ANeverFillingSdkHasNoAdAndADisposedUnitHearsNothingMore) {
  AudioAdUnit never(AudioAdUnit::kTypeAudioLogo, PlacementAdScript{.fills = false});
  listen(never);
  run(10.0);
  EXPECT_FALSE(never.isAvailable());
  EXPECT_TRUE(heard.empty());

  AudioAdUnit unit(AudioAdUnit::kTypeAudioLogo, PlacementAdScript{.latencyMs = 500});
  listen(unit);
  unit.dispose();
  run(1.0);
  EXPECT_FALSE(unit.isAvailable());
  EXPECT_TRUE(heard.empty());
}

TEST_F(AudioAdUnitThreadTest, ClosingEndsTheAdAtOnceAndItsLateEndFindsNothing) {
  AudioAdUnit unit(AudioAdUnit::kTypeAudioLogo,
                   PlacementAdScript{.latencyMs = 100, .playMs = 1000});
  listen(unit);
  unit.linkLogoToRect(slot, canvas, AudioAdUnit::kPositionCustom);
  run(0.2);
  unit.showAd();
  unit.closeAd();
  EXPECT_FALSE(unit.isPlaying());
  run(0.15);
  // The next ad is there; the first one's end, due later, closes nothing.
  ASSERT_TRUE(unit.isAvailable());
  unit.showAd();
  run(0.95);
  EXPECT_TRUE(unit.isPlaying());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "close"), 1);
}

TEST_F(AudioAdUnitThreadTest, TheSdkKeepsTheKeyAndTheConsentOutOfTheLog) {
  OdeeoSdk::initialize("0f3c2b9e-1d4a-4b7e-9c2f-5a6d7e8f9a0b", "com.example.game");
  OdeeoSdk::setConsent(true, "CPsecretconsent");
  EXPECT_TRUE(OdeeoSdk::recorded().keyGiven);
  EXPECT_EQ(OdeeoSdk::recorded().consentString, "CPsecretconsent");
  EXPECT_FALSE(engine::Log::contains("0f3c2b9e"));
  EXPECT_FALSE(engine::Log::contains("CPsecretconsent"));
  EXPECT_TRUE(engine::Log::contains("string of 15 characters"));
  int finished = 0;
  OdeeoSdk::onInitializationFinished().subscribe([&] { ++finished; });
  step();
  EXPECT_EQ(finished, 1);
}

}  // namespace
