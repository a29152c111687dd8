/*
 * Drives the attribution service through its static interface and checks conversion answers,
 * revenue posts, logging and the parsing of conversion texts. A test sets the profile that decides
 * the answer, then calls init, start and one engine step, after which the listener has been
 * called. The service works with a plain listener pointer, so forgetListener has to come before
 * the listener goes out of scope if the service is still to be used.
 */
#include "platform/appsflyer/attribution_service.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/appsflyer/attribution_profile.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::appsflyer::AdRevenue;
using platform::appsflyer::AttributionProfile;
using platform::appsflyer::AttributionService;
using platform::appsflyer::MediationNetwork;
using platform::appsflyer::TextMap;

// Turns the two conversion callbacks into tagged texts in the order they come; the two app-open
// callbacks leave no trace in the list.
struct RecordingListener : platform::appsflyer::ConversionListener {
  std::vector<std::string> calls;
  void onConversionDataSuccess(const std::string& data) override { calls.push_back("ok " + data); }
  void onConversionDataFail(const std::string& error) override { calls.push_back("fail " + error); }
  void onAppOpenAttribution(const std::string&) override {}
  void onAppOpenAttributionFailure(const std::string&) override {}
};

class AttributionServiceTest : public testing_support::EngineTest {};

TEST_F(AttributionServiceTest, TheConversionAnswerOfTheProfileArrivesOnTheNextFrame) {
  struct Case {
    const char* label;
    // With a value the profile reports success carrying this text; nullopt makes it report the
    // error instead.
    std::optional<std::string> data;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"conversion", std::string(R"({"media_source":"x_int"})"), R"(ok {"media_source":"x_int"})"},
      {"failure", std::nullopt, "fail server unreachable"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AttributionProfile profile;
    profile.conversionData = c.data;
    profile.conversionError = "server unreachable";
    AttributionProfile::set(profile);
    RecordingListener listener;
    AttributionService::init("key", "app", &listener);
    AttributionService::start();
    // start() must not call back from inside itself; the answer waits for the step below.
    EXPECT_TRUE(listener.calls.empty());
    step();
    EXPECT_EQ(listener.calls, std::vector<std::string>{c.expected});
    // The listener lives inside the loop body, so the service has to let go of it before this
    // round ends.
    AttributionService::forgetListener(&listener);
  }
}

TEST_F(AttributionServiceTest, AnAnswerForAForgottenListenerIsDropped) {
  RecordingListener listener;
  AttributionService::init("key", "app", &listener);
  AttributionService::start();
  // The answer has been requested but not delivered at this point, so delivery has to notice that
  // the listener has gone.
  AttributionService::forgetListener(&listener);
  step();
  EXPECT_TRUE(listener.calls.empty());
}

TEST_F(AttributionServiceTest, WithoutAListenerNoConversionIsAskedFor) {
  AttributionService::init("key", "app", nullptr);
  AttributionService::start();
  EXPECT_TRUE(AttributionService::started());
  step();  // nothing to deliver, nothing to crash on
}

TEST_F(AttributionServiceTest, TheDeveloperKeyIsNeverLogged) {
  // Clearing first limits the search to what init and start write.
  engine::Log::clear();
  AttributionService::init("s3cr3t-dev-key", "app", nullptr);
  AttributionService::start();
  for (const auto& entry : engine::Log::entries()) {
    EXPECT_EQ(entry.text.find("s3cr3t-dev-key"), std::string::npos) << entry.text;
  }
}

TEST_F(AttributionServiceTest, RevenueNeedsTheAdRevenueModule) {
  const AdRevenue post{"googleadmob", MediationNetwork::GoogleAdMob, 0.5, "USD", {}};
  // The refused post leaves no record, which is why exactly one remains after the second attempt.
  EXPECT_THROW(AttributionService::logAdRevenue(post), std::logic_error);
  AttributionService::startAdRevenue();
  AttributionService::logAdRevenue(post);
  ASSERT_EQ(AttributionService::revenuePosts().size(), 1u);
  EXPECT_EQ(AttributionService::revenuePosts()[0].revenue, 0.5);
}

TEST_F(AttributionServiceTest, ConversionTextsBecomeEntriesInTheirOrder) {
  // Strings lose their quotes, null becomes an empty text, and numbers, booleans and nested
  // objects keep their JSON form, so 3 becomes "3".
  EXPECT_EQ(AttributionService::conversionDataToDictionary(
                R"({"media_source":"a","is_first_launch":true,"n":3,"none":null,"o":{"k":1}})"),
            (TextMap{{"media_source", "a"},
                     {"is_first_launch", "true"},
                     {"n", "3"},
                     {"none", ""},
                     {"o", R"({"k":1})"}}));
  // The array is valid JSON but has no keys to map, so it is refused just like broken text.
  for (const char* bad : {"", "not json", "[1,2]", "{\"a\":"}) {
    SCOPED_TRACE(bad);
    // Without this, the log line from the previous input would satisfy the check for the next one.
    engine::Log::clear();
    EXPECT_TRUE(AttributionService::conversionDataToDictionary(bad).empty());
    EXPECT_TRUE(engine::Log::contains("not a JSON object"));
  }
}

}  // namespace
