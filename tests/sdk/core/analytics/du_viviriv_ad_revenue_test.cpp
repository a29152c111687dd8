#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "platform/appsflyer/attribution_service.hpp"
#include "platform/firebase/firebase_app.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/platform/firebase/analytics_lines.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::appsflyer::AttributionService;
using platform::appsflyer::MediationNetwork;
using platform::appsflyer::TextMap;
using rodove::sdk::DUViviriv;
using rodove::sdk::PrefsBase;
using Json = nlohmann::ordered_json;

class DUVivirivAdRevenueTest : public testing_support::EngineTest {
 protected:
  // The hub, ready unless told otherwise, with the attribution revenue module running.
  DUViviriv& createHub(bool ready = true) {
    // The revenue module has to run before a paid event is logged, since a post without it ends in
    // a logged exception.
    AttributionService::startAdRevenue();
    DUViviriv& hub = scene().create("DUViviriv").add<DUViviriv>();
    if (ready) {
      platform::firebase::FirebaseApp::createDefault();
      hub.InitializeFirebase();
    }
    return hub;
  }
  // Reads the analytics lines afresh on each call, so a result taken earlier does not grow with
  // later events.
  std::vector<Json> eventsNamed(const std::string& name) {
    std::vector<Json> found;
    for (const auto& line : testing_support::analyticsLines(dataPath())) {
      if (line.value("event", "") == name) found.push_back(line);
    }
    return found;
  }
  // The fallback of -1 tells a total that was never stored from one that was reset to 0.
  float stored(const char* key) { return PrefsBase::Instance().getFloat(key, -1.0f); }
};

TEST_F(DUVivirivAdRevenueTest, AnAdmobPaidEventWithTheDefaultDivisor) {
  createHub();
  // The default divisor is 1000000000, so both reports carry 5000 / 1000000000 = 0.000005.
  DUViviriv::logEventAdsPaidAdmob(1, "unit-1", 3, "EUR", 5000);

  const auto posts = AttributionService::revenuePosts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].monetizationNetwork, "googleadmob");
  EXPECT_EQ(posts[0].mediationNetwork, MediationNetwork::GoogleAdMob);
  EXPECT_DOUBLE_EQ(posts[0].revenue, 0.000005);
  EXPECT_EQ(posts[0].currency, "EUR");
  EXPECT_EQ(posts[0].extras, (TextMap{{"ad_unit", "unit-1"}, {"ad_type", "interstitial"}}));

  const auto impressions = eventsNamed("ad_impression");
  ASSERT_EQ(impressions.size(), 1u);
  const Json& params = impressions[0]["params"];
  EXPECT_EQ(params["ad_platform"], "admob");
  EXPECT_EQ(params["ad_source"], "admob");
  EXPECT_EQ(params["ad_unit_name"], "unit-1");
  EXPECT_EQ(params["ad_format"], "interstitial");
  EXPECT_DOUBLE_EQ(params["value"].get<double>(), 0.000005);
  EXPECT_EQ(params["currency"], "USD");
  // The stored total stays undivided at 5000. Its worth of 0.000005 is far below the daily
  // threshold, so no daily event follows.
  EXPECT_EQ(stored("mem_paid_admob_ltv"), 5000.0f);
  EXPECT_TRUE(eventsNamed("Daily_Ads_Revenue").empty());
}

TEST_F(DUVivirivAdRevenueTest, ARemoteDivisorChangesTheValueAndCanReachTheDailyReport) {
  // Stored before createHub because the hub takes its divisor from the preferences while it
  // starts.
  PrefsBase::Instance().setInt("ad_va_divide", 1000000);
  createHub();
  EXPECT_EQ(DUViviriv::AdmobRevenewDivide, 1000000);
  // 5000 / 1000000 gives 0.005, enough to trigger the daily report alone, which then resets the
  // stored total.
  DUViviriv::logEventAdsPaidAdmob(0, "unit-b", 3, "USD", 5000);
  EXPECT_DOUBLE_EQ(AttributionService::revenuePosts().at(0).revenue, 0.005);
  const auto daily = eventsNamed("Daily_Ads_Revenue");
  ASSERT_EQ(daily.size(), 1u);
  EXPECT_DOUBLE_EQ(daily[0]["params"]["value"].get<double>(), 0.005);
  EXPECT_EQ(daily[0]["params"]["currency"], "USD");
  EXPECT_EQ(stored("mem_paid_admob_ltv"), 0.0f);
}

TEST_F(DUVivirivAdRevenueTest, AStoredDivisorOfZeroFallsBackToTheDefault) {
  PrefsBase::Instance().setInt("ad_va_divide", 0);
  // Cleared just before the hub is made, so the message about the divisor comes from its start.
  engine::Log::clear();
  createHub();
  EXPECT_EQ(DUViviriv::AdmobRevenewDivide, 1000000000);
  EXPECT_TRUE(engine::Log::contains("divisor 0 is not above 0"));
}

TEST_F(DUVivirivAdRevenueTest, ThePercentageIsAppliedInWholeMicrosTruncated) {
  createHub();
  // 70 percent of 999 is 699.3, and truncation leaves 699. The cut comes before both the storing
  // and the division, so the total and the post agree.
  DUViviriv::perPostAdVa = 70;
  DUViviriv::logEventAdsPaidAdmob(7, "unit", 3, "USD", 999);
  EXPECT_EQ(stored("mem_paid_admob_ltv"), 699.0f);
  EXPECT_DOUBLE_EQ(AttributionService::revenuePosts().at(0).revenue, 699.0 / 1e9);
  // Type 7 has no name, in both reports.
  EXPECT_EQ(AttributionService::revenuePosts().at(0).extras.at(1).second, "");
  EXPECT_EQ(eventsNamed("ad_impression").at(0)["params"]["ad_format"], "");
}

TEST_F(DUVivirivAdRevenueTest, TheThreeAccumulatorsReachTheThresholdTogetherAndRestart) {
  createHub();
  DUViviriv::logEventAdsPaidIron("u", "ironsource", "Interstitial", "INTERSTITIAL", 0.001, "us",
                                 "p");
  DUViviriv::logEventAdsPaidMax("u", "max-unit", "applovin", "INTER", 0.001, "us", "p");
  EXPECT_FLOAT_EQ(stored("mem_paid_iron_ltv"), 0.001f);
  EXPECT_FLOAT_EQ(stored("mem_paid_max_ltv"), 0.001f);
  EXPECT_TRUE(eventsNamed("Daily_Ads_Revenue").empty());

  // The sum is now 0.001 + 0.001 + 0.0015 = 0.0035. The 0.002 before this call reported nothing,
  // so the threshold lies above 0.002 and no higher than 0.0035.
  DUViviriv::logEventAdsPaidAdmob(2, "unit", 3, "USD", 1500000);  // 0.0015 after the divisor
  const auto daily = eventsNamed("Daily_Ads_Revenue");
  ASSERT_EQ(daily.size(), 1u);
  // The earlier totals come back from float preferences, so the sum is compared with a tolerance.
  EXPECT_NEAR(daily[0]["params"]["value"].get<double>(), 0.0035, 1e-9);
  for (const char* key : {"mem_paid_admob_ltv", "mem_paid_iron_ltv", "mem_paid_max_ltv"}) {
    EXPECT_EQ(stored(key), 0.0f) << key;
  }
  // From 0 again: the next small revenue reports nothing daily.
  DUViviriv::logEventAdsPaidIron("u", "ironsource", "Interstitial", "INTERSTITIAL", 0.001, "us",
                                 "p");
  EXPECT_EQ(eventsNamed("Daily_Ads_Revenue").size(), 1u);
  EXPECT_EQ(eventsNamed("ad_impression").size(), 4u);
}

TEST_F(DUVivirivAdRevenueTest, IronsourceRevenueFromGoogleIsPostedTwiceWhileTheSwitchIsOn) {
  struct Case {
    const char* source;
    const char* network;  // the source in lower case
    int switchInMe;
    std::vector<MediationNetwork> expected;
  };
  // With the switch at 1, a source naming google or admob, in upper or lower case, brings a second
  // post under GoogleAdMob after the IronSource one. With the switch at 0, or for pangle, the
  // single post remains.
  const std::vector<Case> cases{
      {"google_admob_bidding",
       "google_admob_bidding",
       1,
       {MediationNetwork::IronSource, MediationNetwork::GoogleAdMob}},
      {"Google", "google", 1, {MediationNetwork::IronSource, MediationNetwork::GoogleAdMob}},
      {"AdMob_Bidding",
       "admob_bidding",
       1,
       {MediationNetwork::IronSource, MediationNetwork::GoogleAdMob}},
      {"google_admob_bidding", "google_admob_bidding", 0, {MediationNetwork::IronSource}},
      {"pangle", "pangle", 1, {MediationNetwork::IronSource}},
  };
  createHub();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.switchInMe));
    // Posts pile up over the cases because the engine is not restarted between them, so each case
    // looks past this count.
    const std::size_t before = AttributionService::revenuePosts().size();
    DUViviriv::isLogAdmobRevenueAppsFlyerinMe = c.switchInMe;
    DUViviriv::logEventAdsPaidIron("unit", c.source, "Rewarded_Video", "REWARDED", 0.0002, "vn",
                                   "home");
    const auto posts = AttributionService::revenuePosts();
    ASSERT_EQ(posts.size() - before, c.expected.size());
    // Both posts carry the full 0.0002; the amount is not split between them.
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(posts[before + i].mediationNetwork, c.expected[i]);
      EXPECT_DOUBLE_EQ(posts[before + i].revenue, 0.0002);
    }
    const auto& first = posts[before];
    EXPECT_EQ(first.monetizationNetwork, c.network);
    // The ad type is the third argument, Rewarded_Video, and not the format REWARDED after it.
    EXPECT_EQ(first.extras, (TextMap{{"ad_unit", "unit"},
                                     {"ad_type", "Rewarded_Video"},
                                     {"country", "vn"},
                                     {"placement", "home"}}));
  }
}

TEST_F(DUVivirivAdRevenueTest, AnIronsourceRevenueAboveTheThresholdReportsAtOnce) {
  createHub();
  DUViviriv::logEventAdsPaidIron("u", "ironsource", "Banner", "BANNER", 0.004, "us", "p");
  const auto impression = eventsNamed("ad_impression").at(0)["params"];
  EXPECT_EQ(impression["ad_platform"], "ironSource");
  EXPECT_EQ(impression["ad_source"], "ironsource");
  // The unit name in this event is the third argument, Banner, and not the first one, u.
  EXPECT_EQ(impression["ad_unit_name"], "Banner");
  EXPECT_EQ(impression["ad_format"], "BANNER");
  // A value widened from a float 0.004 would be about 1.9e-10 off and miss this tolerance.
  EXPECT_NEAR(eventsNamed("Daily_Ads_Revenue").at(0)["params"]["value"].get<double>(), 0.004,
              1e-12);
  EXPECT_EQ(stored("mem_paid_iron_ltv"), 0.0f);
}

TEST_F(DUVivirivAdRevenueTest, AFailedAttributionPostIsLoggedAndTheRestGoesOn) {
  // Set up without createHub, which would start the revenue module. The post then fails, but the
  // exception is caught, so the impression and the stored total still follow.
  DUViviriv& hub = scene().create("DUViviriv").add<DUViviriv>();  // no revenue module started
  platform::firebase::FirebaseApp::createDefault();
  hub.InitializeFirebase();
  engine::Log::clear();
  DUViviriv::logEventAdsPaidAdmob(1, "unit", 3, "USD", 5000);
  EXPECT_TRUE(engine::Log::contains("mysdk: firhelper logEventAdsPaidAdmob post to AF Exception="));
  EXPECT_EQ(eventsNamed("ad_impression").size(), 1u);
  EXPECT_EQ(stored("mem_paid_admob_ltv"), 5000.0f);
}

TEST_F(DUVivirivAdRevenueTest, WithTheAdmobSwitchOffNothingIsPostedToAttribution) {
  createHub();
  // This switch holds back the attribution post alone; the impression is still sent.
  DUViviriv::isLogAdmobRevenueAppsFlyer = 0;
  engine::Log::clear();
  DUViviriv::logEventAdsPaidAdmob(1, "unit", 3, "USD", 5000);
  EXPECT_TRUE(AttributionService::revenuePosts().empty());
  EXPECT_TRUE(engine::Log::contains("mysdk: firhelper logEventAdsPaidAdmob not post to AF"));
  EXPECT_EQ(eventsNamed("ad_impression").size(), 1u);
}

TEST_F(DUVivirivAdRevenueTest, RevenueBeforeReadinessWaitsInOrderWithTheOtherEvents) {
  DUViviriv& hub = createHub(false);
  DUViviriv::logEvent("show_ads_full");
  DUViviriv::logEventAdsPaidIron("u", "ironsource", "Banner", "BANNER", 0.004, "us", "p");
  DUViviriv::logEvent("closed");
  EXPECT_TRUE(testing_support::analyticsLines(dataPath()).empty());

  platform::firebase::FirebaseApp::createDefault();
  hub.InitializeFirebase();
  // The flush starts with login. The daily report, set off by 0.004 passing the threshold, keeps
  // its place behind its impression and ahead of the later closed event.
  EXPECT_EQ(testing_support::analyticsEventNames(dataPath()),
            (std::vector<std::string>{"login", "show_ads_full", "ad_impression",
                                      "Daily_Ads_Revenue", "closed"}));
  // The revenue keeps its number through the wait.
  EXPECT_TRUE(eventsNamed("ad_impression").at(0)["params"]["value"].is_number());
}

}  // namespace
