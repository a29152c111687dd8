/*
 * Checks that analytics calls are refused until the default Firebase app exists and are afterwards
 * appended to a file as one JSON record each. The tests create the app, log events or user
 * properties, then read the file back from the data folder. That file outlives an engine restart,
 * but the app does not and has to be created again.
 */
#include "platform/firebase/firebase_analytics.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/firebase/firebase_app.hpp"
#include "tests/platform/firebase/analytics_lines.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::firebase::FirebaseAnalytics;
using platform::firebase::FirebaseApp;

class FirebaseAnalyticsTest : public testing_support::EngineTest {};

TEST_F(FirebaseAnalyticsTest, NothingIsAcceptedBeforeTheDefaultAppExists) {
  engine::Log::clear();
  EXPECT_FALSE(FirebaseAnalytics::logEvent("early"));
  EXPECT_FALSE(FirebaseAnalytics::setUserProperty("tier", "gold"));
  EXPECT_TRUE(engine::Log::contains("analytics is not initialised; event 'early' dropped"));
  EXPECT_TRUE(testing_support::analyticsLines(dataPath()).empty());
}

TEST_F(FirebaseAnalyticsTest, EventsAndPropertiesBecomeOneJsonLineEach) {
  FirebaseApp::createDefault();
  // The quote and the line feed in the last parameter must be escaped, or the record would no
  // longer fit on one line.
  ASSERT_TRUE(FirebaseAnalytics::logEvent(
      "level_end",
      {{"level", std::string("3")}, {"value", 0.25}, {"name", std::string("a\"b\n")}}));
  ASSERT_TRUE(FirebaseAnalytics::logEvent("bare"));
  ASSERT_TRUE(FirebaseAnalytics::setUserProperty("tier", "gold"));

  const auto lines = testing_support::analyticsLines(dataPath());
  ASSERT_EQ(lines.size(), 3u);
  // The test clock has not been moved, so the record carries the start time.
  EXPECT_EQ(lines[0]["time"], kStartUtcMs);
  EXPECT_EQ(lines[0]["event"], "level_end");
  // The reader keeps the key order of the file, so this comparison also covers the order of the
  // parameters.
  EXPECT_EQ(lines[0]["params"].dump(), R"({"level":"3","value":0.25,"name":"a\"b\n"})");
  // An event without parameters still gets an empty object.
  EXPECT_EQ(lines[1]["params"].dump(), "{}");
  EXPECT_EQ(lines[2]["user_property"], "tier");
  EXPECT_EQ(lines[2]["value"], "gold");
}

TEST_F(FirebaseAnalyticsTest, TheRecordSurvivesTheNextRun) {
  FirebaseApp::createDefault();
  ASSERT_TRUE(FirebaseAnalytics::logEvent("first_run"));
  restartEngine();
  FirebaseApp::createDefault();
  ASSERT_TRUE(FirebaseAnalytics::logEvent("second_run"));
  EXPECT_EQ(testing_support::analyticsEventNames(dataPath()),
            (std::vector<std::string>{"first_run", "second_run"}));
}

}  // namespace
