#include "platform/android/app_lifecycle.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "platform/android/helper_library.hpp"
#include "platform/android/java_runtime.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::AppLifecycle;
using platform::android::HelperLibrary;
using platform::android::JavaClass;
using platform::android::JavaObjectRef;
using Messages = std::vector<std::string>;

// Writes down the engine's application pause as the game's components hear it.
class PauseRecorder : public engine::Component {
 public:
  std::vector<bool> pauses;

 protected:
  void onApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// The simulated phone's background trips, as the ads bridge and the engine hear them.
class AppLifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    prepare();
  }

  void prepare() {
    heard.clear();
    AppLifecycle::CreateInScene(scene());
    engine::GameObject& bridge = scene().create(HelperLibrary::kAdsBridgeObject);
    for (const char* method : {"gameIsResignActive", "gameIsBecomeActive", "showOpenAd"}) {
      bridge.setMessageHandler(method, [this, method](const std::string& text) {
        heard.push_back(text.empty() ? std::string(method) : std::string(method) + "=" + text);
      });
    }
    recorder = &scene().create("recorder").add<PauseRecorder>();
    step();
  }

  // The library's app-open settings, as the platform facade hands them over.
  static void configure(std::optional<int> intervalSeconds, bool allowed, bool removed) {
    const JavaClass game(HelperLibrary::kGameUtil);
    const JavaObjectRef activity =
        JavaClass("dunvale.engine.GameActivity").getStatic<JavaObjectRef>("currentActivity");
    if (intervalSeconds)
      game.callStatic("configAppOpenAd", activity, 4, 1, 0, *intervalSeconds, "ca-open");
    game.callStatic("setAllowShowOpen", allowed);
    game.callStatic("setRemoveAds4OpenAds", activity, removed ? 1 : 0);
  }

  Messages heard;
  PauseRecorder* recorder = nullptr;
};

TEST_F(AppLifecycleTest, ATripAwayPausesTheEngineAndTellsTheBridgeAtTheNextFrame) {
  AppLifecycle::toBackground();
  EXPECT_TRUE(AppLifecycle::inBackground());
  EXPECT_EQ(recorder->pauses, std::vector<bool>{true});
  EXPECT_TRUE(heard.empty());
  step();
  EXPECT_EQ(heard, Messages{"gameIsResignActive"});

  // A second departure while away, or a return while here, changes nothing.
  AppLifecycle::toBackground();
  AppLifecycle::toForeground();
  AppLifecycle::toForeground();
  step();
  EXPECT_FALSE(AppLifecycle::inBackground());
  EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(heard, (Messages{"gameIsResignActive", "gameIsBecomeActive"}));
}

TEST_F(AppLifecycleTest, TheWindowsFocusIsTheForeground) {
  engine().setApplicationFocused(false);
  step();
  engine().setApplicationFocused(false);
  engine().setApplicationFocused(true);
  step();
  EXPECT_EQ(heard, (Messages{"gameIsResignActive", "gameIsBecomeActive"}));
  EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
}

TEST_F(AppLifecycleTest, AReturnAfterTheConfiguredIntervalAsksForAnAppOpenAd) {
  struct Case {
    const char* name;
    std::optional<int> intervalSeconds;
    bool allowed;
    bool removed;
    int awayMs;
    bool asks;
  };
  const Case cases[] = {
      {"away as long as the interval", 30, true, false, 30'000, true},
      {"away longer", 5, true, false, 60'000, true},
      {"back too soon", 30, true, false, 29'000, false},
      {"never configured", std::nullopt, true, false, 600'000, false},
      {"app-open ads held back", 30, false, false, 60'000, false},
      {"ads removed", 30, true, true, 60'000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartEngine();
    prepare();
    configure(c.intervalSeconds, c.allowed, c.removed);
    AppLifecycle::toBackground();
    monotonicClock().advance(c.awayMs);
    AppLifecycle::toForeground();
    step();
    const Messages back = {"gameIsResignActive", "gameIsBecomeActive"};
    const Messages withAd = {"gameIsResignActive", "gameIsBecomeActive", "showOpenAd=onResume"};
    EXPECT_EQ(heard, c.asks ? withAd : back);
  }
}

}  // namespace
