/*
 * Follows events from DUViviriv::logEvent to the analytics lines on disk. Until Firebase is ready
 * they wait in the static listWaitLog; InitializeFirebase then puts out a login event and empties
 * the queue in order, and later events go straight out. The engine log gets its copy at the moment
 * of the call, ready or not.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/firebase/firebase_app.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "tests/platform/firebase/analytics_lines.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::DUViviriv;
using Names = std::vector<std::string>;

class DUVivirivEventsTest : public testing_support::EngineTest {
 protected:
  DUViviriv& createHub() { return scene().create("DUViviriv").add<DUViviriv>(); }
  void makeReady(DUViviriv& hub) {
    platform::firebase::FirebaseApp::createDefault();
    hub.InitializeFirebase();
  }
  Names events() { return testing_support::analyticsEventNames(dataPath()); }
};

TEST_F(DUVivirivEventsTest, EventsBeforeAndAfterReadinessArriveOnceEachInOrder) {
  // Logged with no hub at all: the queue is static, so it can hold the event until a hub becomes
  // ready.
  DUViviriv::logEvent("before_hub");
  DUViviriv& hub = createHub();
  DUViviriv::logEvent("before_ready", {{"level", 3}});
  EXPECT_TRUE(events().empty());
  ASSERT_EQ(DUViviriv::listWaitLog.size(), 2u);

  makeReady(hub);
  DUViviriv::logEvent("after_ready");
  EXPECT_EQ(events(), (Names{"login", "before_hub", "before_ready", "after_ready"}));
  EXPECT_TRUE(DUViviriv::listWaitLog.empty());
  // A parameter given as a number goes out as its text.
  EXPECT_EQ(testing_support::analyticsLines(dataPath())[2]["params"].dump(), R"({"level":"3"})");
}

TEST_F(DUVivirivEventsTest, TheEngineMirrorGetsEveryEventAtOnce) {
  engine::Log::clear();
  // Values turn into text for the log, where true is written as True.
  DUViviriv::logEvent("early", {{"where", "menu"}, {"n", 2.5}, {"ok", true}});
  EXPECT_TRUE(engine::Log::contains("analytics: early where=menu n=2.5 ok=True"));
  DUViviriv& hub = createHub();
  makeReady(hub);
  // The flush does not mirror a second time.
  EXPECT_EQ(engine::Log::count("analytics: early"), 1u);
  DUViviriv::logEvent("late");
  EXPECT_EQ(engine::Log::count("analytics: late"), 1u);
}

TEST_F(DUVivirivEventsTest, ALaterCopyIsNotTheInstanceAndKeepsTheQueue) {
  DUViviriv& first = createHub();
  DUViviriv::logEvent("queued");
  DUViviriv& second = createHub();
  EXPECT_EQ(DUViviriv::Instance(), &first);
  EXPECT_NE(DUViviriv::Instance(), &second);
  EXPECT_EQ(DUViviriv::listWaitLog.size(), 1u);
}

TEST_F(DUVivirivEventsTest, AnEventOfAnotherRunIsNotSentTwice) {
  DUViviriv& hub = createHub();
  makeReady(hub);
  DUViviriv::logEvent("run_one");
  restartEngine();
  DUViviriv& next = createHub();
  DUViviriv::logEvent("run_two");
  makeReady(next);
  // The analytics lines outlast the restart, so both runs are listed, each with its own login. A
  // single run_one shows that the second flush did not send it again.
  EXPECT_EQ(events(), (Names{"login", "run_one", "login", "run_two"}));
}

}  // namespace
