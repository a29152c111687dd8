#include "app/quit_wait.hpp"

#include <string>

#include <gtest/gtest.h>

#include "sdk/core/api/log_event_api.hpp"
#include "tests/support/event_log_engine_test.hpp"

namespace {

using Myapi::LogEventApi;

class QuitWaitThreadTest : public testing_support::EventLogEngineTest {
 protected:
  // A clock that moves only by the pauses, `pauseSeconds` each.
  app::QuitWait manualWait(double pauseSeconds, std::function<void()> alsoAtPause = {}) {
    return app::QuitWait{.seconds = [this] { return now_; },
                         .stepFrame = [this] { step(); },
                         .pause =
                             [this, pauseSeconds, alsoAtPause] {
                               now_ += pauseSeconds;
                               ++pauses_;
                               if (alsoAtPause) alsoAtPause();
                             }};
  }

  double now_ = 100.0;
  int pauses_ = 0;
};

TEST_F(QuitWaitThreadTest, AnEventStillUnansweredAfterTwoSecondsIsKeptForTheNextRun) {
  server->holdAnswers();
  LogEventApi::Instance().logLogin();
  step();
  app::waitForPostsInFlight(manualWait(0.25));
  EXPECT_EQ(pauses_, 8);
  EXPECT_EQ(LogEventApi::Instance().postsInFlight(), 1);
  restartGame();
  ASSERT_EQ(LogEventApi::Instance().listQueueLog.size(), 1u);
  EXPECT_EQ(LogEventApi::Instance().listQueueLog[0].jsonData, R"({"country":"vn"})");
  server->releaseAnswers();
}

TEST_F(QuitWaitThreadTest, AnAnswerWithinTheWaitEndsItAndNothingIsQueued) {
  LogEventApi::Instance().logLogin();
  app::waitForPostsInFlight(manualWait(0.0, [this] { ASSERT_TRUE(transport->waitForAnswers(1)); }));
  EXPECT_EQ(pauses_, 1);
  EXPECT_EQ(LogEventApi::Instance().postsInFlight(), 0);
  EXPECT_EQ(server->taken(), 1);
  restartGame();
  EXPECT_TRUE(LogEventApi::Instance().listQueueLog.empty());
}

TEST_F(QuitWaitThreadTest, NoReplayStartsWhileTheQuitWaits) {
  server->setSettings({.mode = event_log_server::AnswerMode::StatusZero});
  LogEventApi& api = LogEventApi::Instance();
  api.logLevel(1, "campaign", rodove::sdk::TypeDif::Easy, rodove::sdk::LevelPassStatus::Play, 0,
               "play");
  settle();
  ASSERT_EQ(api.listQueueLog.size(), 1u);
  server->setSettings({});
  api.logLogin();
  app::waitForPostsInFlight(manualWait(0.0, [this] { ASSERT_TRUE(transport->waitForAnswers(2)); }));
  EXPECT_EQ(api.postsInFlight(), 0);
  EXPECT_EQ(server->taken(), 1);
  EXPECT_EQ(api.listQueueLog.size(), 1u);
}

TEST_F(QuitWaitThreadTest, WithoutAnEventLogTheQuitDoesNotWait) {
  app::waitForPostsInFlight(manualWait(0.25));
  EXPECT_EQ(pauses_, 0);
}

}  // namespace
