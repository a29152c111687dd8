#include "platform/firebase/remote_config.hpp"

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/reachability.hpp"
#include "platform/firebase/stand_in_settings.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::firebase::FetchFailureReason;
using platform::firebase::LastFetchStatus;
using platform::firebase::RemoteConfig;
using platform::firebase::StandInSettings;
using platform::firebase::TaskOutcome;

class RemoteConfigThreadTest : public testing_support::EngineTest {
 protected:
  void serve(std::optional<std::map<std::string, std::string>> values,
             std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
    StandInSettings settings = StandInSettings::defaults();
    settings.remoteValues = std::move(values);
    settings.fetchDelay = delay;
    StandInSettings::set(settings);
  }
  // The phone is online unless a case says otherwise, whatever this machine's network.
  void online(bool reachable = true) { engine::Reachability::setOverride(reachable); }
};

TEST_F(RemoteConfigThreadTest, AnOfflinePhoneFailsTheFetchEvenWithValuesToServe) {
  struct Case {
    const char* label;
    bool online;
    bool served;
    TaskOutcome outcome;
    LastFetchStatus status;
  };
  const Case cases[] = {
      {"online, served", true, true, TaskOutcome::Completed, LastFetchStatus::Success},
      {"offline, served", false, true, TaskOutcome::Faulted, LastFetchStatus::Failure},
      {"online, nothing served", true, false, TaskOutcome::Faulted, LastFetchStatus::Failure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    restartEngine();
    online(c.online);
    serve(c.served ? std::optional(std::map<std::string, std::string>{{"time_splash_scr", "6"}})
                   : std::nullopt);
    std::optional<TaskOutcome> outcome;
    RemoteConfig::fetch(0, [&](TaskOutcome o) { outcome = o; });
    step();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, c.outcome);
    EXPECT_EQ(RemoteConfig::fetchInfo().lastFetchStatus, c.status);
    if (c.status == LastFetchStatus::Failure) {
      EXPECT_EQ(RemoteConfig::fetchInfo().lastFetchFailureReason, FetchFailureReason::Error);
    }
    bool activated = false;
    RemoteConfig::activate([&](bool) { activated = true; });
    step();
    EXPECT_TRUE(activated);
    EXPECT_EQ(RemoteConfig::getString("time_splash_scr"), c.online && c.served ? "6" : "");
  }
}

TEST_F(RemoteConfigThreadTest, AFetchAnswersAfterItsDelayOfRealTimeHoweverFastTheFramesRun) {
  online();
  serve(std::map<std::string, std::string>{{"time_splash_scr", "6"}},
        std::chrono::milliseconds(500));
  std::optional<TaskOutcome> outcome;
  RemoteConfig::fetch(0, [&](TaskOutcome o) { outcome = o; });
  // 490 ms of real time in 49 frames: not yet.
  for (int frame = 0; frame < 49; ++frame) step(0.01);
  EXPECT_FALSE(outcome.has_value());
  step(0.01);  // 500 ms: the worker has answered before the frame runs
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(*outcome, TaskOutcome::Completed);
  EXPECT_EQ(RemoteConfig::fetchInfo().lastFetchStatus, LastFetchStatus::Success);
}

}  // namespace
