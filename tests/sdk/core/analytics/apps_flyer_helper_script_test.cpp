#include "sdk/core/analytics/apps_flyer_helper_script.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/appsflyer/attribution_profile.hpp"
#include "platform/appsflyer/attribution_service.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/sdk/ads/fakes/fake_ads_helper_hooks.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::appsflyer::AttributionProfile;
using platform::appsflyer::AttributionService;
using rodove::sdk::AppsFlyerHelperScript;
using rodove::sdk::MediaSourceType;
using rodove::sdk::PrefsBase;
using rodove::sdk::SDKManager;

class AppsFlyerHelperScriptTest : public testing_support::EngineTest {
 protected:
  // Later calls return the same object, so a test can set a field through one call and check it
  // through another. A test that does not call this runs without the manager.
  SDKManager& manager() {
    if (!manager_) manager_ = &scene().create("SDKManager").add<SDKManager>();
    return *manager_;
  }
  rodove::sdk::AdsHelperHooks& ads() {
    // Built with its default argument, the fake becomes the current facade here, so this must be
    // called before the answer that should find it.
    if (!ads_) ads_.emplace();
    return *ads_;
  }
  AppsFlyerHelperScript& helper() {
    if (!helper_) helper_ = &scene().create("AppsFlyerHelperScript").add<AppsFlyerHelperScript>();
    return *helper_;
  }
  // The fallback of -1 lets tests tell that no media type was stored.
  int storedMediaType() { return PrefsBase::Instance().getInt("mem_mediatype", -1); }

 private:
  SDKManager* manager_ = nullptr;
  std::optional<ads_fakes::FakeAdsHelperHooks> ads_;
  AppsFlyerHelperScript* helper_ = nullptr;
};

TEST_F(AppsFlyerHelperScriptTest, EachMediaSourceIsStoredAndSteersTheIronsourceLogic) {
  struct Case {
    const char* mediaSource;
    MediaSourceType expected;
    int statusLogicIron;
  };
  // Two names lead to ironsource_int, and only those keep the switch at 1. "organic" is not a
  // known name and gives UnKnown; it follows another source on the same manager, so an unknown
  // name replaces the earlier type and does not leave it.
  for (const Case& c : {
           Case{"googleadwords_int", MediaSourceType::googleadwords_int, 0},
           Case{"mintegral_int", MediaSourceType::mintegral_int, 0},
           Case{"applovin_int", MediaSourceType::applovin_int, 0},
           Case{"Facebook Ads", MediaSourceType::Facebook_Ads, 0},
           Case{"engineads_int", MediaSourceType::engineads_int, 0},
           Case{"af_cross_promotion", MediaSourceType::af_cross_promotion, 0},
           Case{"ironsource_int", MediaSourceType::ironsource_int, 1},
           Case{"net_ironsource_int", MediaSourceType::ironsource_int, 1},
           Case{"bytedanceglobal_int", MediaSourceType::bytedanceglobal_int, 0},
           Case{"restricted", MediaSourceType::restricted, 0},
           Case{"Apple Search Ads", MediaSourceType::Apple_Search_Ads, 0},
           Case{"organic", MediaSourceType::UnKnown, 0},
       }) {
    SCOPED_TRACE(c.mediaSource);
    manager();
    // The objects are shared by all cases, so the switch is raised again each time; a 0 afterwards
    // can only come from the current answer.
    ads().statusLogicIron = 1;
    // The JSON is joined by hand, which works only while the names in the table contain no quote
    // or backslash.
    helper().onConversionDataSuccess(std::string(R"({"media_source":")") + c.mediaSource +
                                     R"(","campaign":"c1"})");
    EXPECT_EQ(manager().mediaType, c.expected);
    EXPECT_EQ(storedMediaType(), static_cast<int>(c.expected));
    EXPECT_EQ(ads().statusLogicIron, c.statusLogicIron);
  }
}

// The campaign stands before the source here, so the result must not depend on the order of the
// entries. The escapes are resolved by decoding, and the field, the store and the log all get the
// plain quotes.
TEST_F(AppsFlyerHelperScriptTest, ACampaignWithAQuoteIsStoredAsItIs) {
  manager();
  helper().onConversionDataSuccess(R"({"campaign":"big \"sale\"","media_source":"restricted"})");
  EXPECT_EQ(manager().mediaCampain, "big \"sale\"");
  EXPECT_EQ(PrefsBase::Instance().getString("mem_mediacampain", ""), "big \"sale\"");
  EXPECT_TRUE(engine::Log::contains("mysdk: AF mediaType=restricted, meiaCampain=big \"sale\""));
}

// With no source in the answer the switch follows the type the manager already holds:
// ironsource_int keeps it at 1, UnKnown clears it. Nothing is written to the preferences in either
// case.
TEST_F(AppsFlyerHelperScriptTest, NoEntriesChangeNothingButTheIronsourceLogic) {
  manager().mediaType = MediaSourceType::ironsource_int;
  ads().statusLogicIron = 1;
  helper().onConversionDataSuccess("{}");
  EXPECT_EQ(ads().statusLogicIron, 1);
  EXPECT_EQ(storedMediaType(), -1);
  manager().mediaType = MediaSourceType::UnKnown;
  helper().onConversionDataSuccess("{}");
  EXPECT_EQ(ads().statusLogicIron, 0);
}

TEST_F(AppsFlyerHelperScriptTest, OnlyTheFirstAnswerOfARunIsPosted) {
  helper().onConversionDataSuccess(R"({"media_source":"organic"})");
  EXPECT_EQ(helper().isLogCon, 0);
  // The first answer may have logged the same line, so the log is emptied to make the check below
  // speak for the second answer alone.
  engine::Log::clear();
  helper().onConversionDataSuccess(R"({"media_source":"ironsource_int"})");
  EXPECT_EQ(helper().isLogCon, 0);
  EXPECT_FALSE(engine::Log::contains("mysdk: AF data conversion key="));
  // The answer itself still counts.
  EXPECT_EQ(storedMediaType(), static_cast<int>(MediaSourceType::ironsource_int));
}

// The manager accessor is not called, so no SDKManager exists and the answer can be checked only
// in the store and on the facade.
TEST_F(AppsFlyerHelperScriptTest, WithoutTheStartUpObjectTheSourceIsStillStored) {
  ads().statusLogicIron = 1;
  helper().onConversionDataSuccess(R"({"media_source":"ironsource_int","campaign":"x"})");
  EXPECT_EQ(storedMediaType(), static_cast<int>(MediaSourceType::ironsource_int));
  EXPECT_EQ(PrefsBase::Instance().getString("mem_mediacampain", ""), "x");
  EXPECT_EQ(ads().statusLogicIron, 1);
}

// The profile has to be set before the helper is made, because devKey already holds the profile's
// key before any frame has run. The first frame starts the service and the second brings its
// answer, so with a single step the manager would not have the source yet.
TEST_F(AppsFlyerHelperScriptTest, TheFirstFrameStartsTheServiceAndTheProfilesAnswerArrives) {
  AttributionProfile profile;
  profile.devKey = "profile-key";
  profile.appId = "dunvale";
  profile.conversionData = R"({"media_source":"mintegral_int","campaign":"spring"})";
  AttributionProfile::set(profile);
  manager();
  AppsFlyerHelperScript& h = helper();
  EXPECT_EQ(h.devKey, "profile-key");
  step();  // first frame: start-up
  EXPECT_TRUE(AttributionService::started());
  EXPECT_EQ(AttributionService::host(), AttributionService::kStandardHost);
  step();  // the answer
  EXPECT_EQ(manager().mediaType, MediaSourceType::mintegral_int);
  EXPECT_EQ(manager().mediaCampain, "spring");
  // The key must not appear in any log entry, whatever its source or level; a failure prints the
  // entry that contains it.
  for (const auto& entry : engine::Log::entries()) {
    EXPECT_EQ(entry.text.find("profile-key"), std::string::npos) << entry.text;
  }
}

TEST_F(AppsFlyerHelperScriptTest, AFailedConversionGoesToTheServicesLog) {
  AttributionProfile profile;
  profile.conversionError = "timeout";
  AttributionProfile::set(profile);
  helper();
  // One frame starts the service and one delivers the error. A failure stores no media type, so
  // the earlier stored source, if there were one, would not be replaced by a made-up value.
  stepFrames(2);
  EXPECT_TRUE(engine::Log::contains("appsflyer: didReceiveConversionDataWithError: timeout"));
  EXPECT_EQ(storedMediaType(), -1);
}

// No frame is stepped, so events must reach the service within the call itself and keep their
// order. Leaving out the values is allowed and arrives as an empty map.
TEST_F(AppsFlyerHelperScriptTest, InAppEventsReachTheService) {
  helper().logEvent("purchase", {{"sku", "coins_100"}});
  helper().logEvent("open");
  const auto events = AttributionService::inAppEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "purchase");
  EXPECT_EQ(events[0].values, (platform::appsflyer::TextMap{{"sku", "coins_100"}}));
  EXPECT_TRUE(events[1].values.empty());
}

}  // namespace
