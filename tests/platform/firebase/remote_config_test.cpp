#include "platform/firebase/remote_config.hpp"

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/firebase/stand_in_settings.hpp"
#include "tests/support/engine_test.hpp"

namespace {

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
};

TEST_F(RemoteConfigThreadTest, AFetchAnswersAfterItsDelayOfRealTimeHoweverFastTheFramesRun) {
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
