#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/admob_legacy/ads_admob.hpp"
#include "sdk/core/analytics/analytics_keys.hpp"
#include "sdk/core/config/config_keys.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/sdk/ads/fakes/fake_ads_adapter.hpp"
#include "tests/sdk/core/config/remote_config_fixture.hpp"

namespace {

using rodove::sdk::AnalyticsKeys;
using rodove::sdk::ConfigKeys;
using rodove::sdk::DUViviriv;
using rodove::sdk::MediaSourceType;

class ParserConfigTest : public testing_support::RemoteConfigTest {};

TEST_F(ParserConfigTest, EveryApplyingMemberAppliesInTheOrderOfTheText) {
  const std::string section =
      R"({"default": {"fullTotalOfday": 10, "giftTotalOfday": 1},
          "us,ca": {"fullTotalOfday": 20},
          "ru": {"fullTotalOfday": 30, "giftTotalOfday": 3}})";
  struct Case {
    const char* country;
    int full;
    int gift;
    const char* recordCountry;
  };
  for (const Case& c : {Case{"", 30, 3, ""}, Case{"us", 20, 1, "us"}, Case{"ca", 20, 1, "ca"},
                        Case{"ru", 30, 3, "ru"}, Case{"vn", 10, 1, "default"}}) {
    SCOPED_TRACE(c.country);
    restart();
    phoneIn(c.country);
    ASSERT_TRUE(parse({{"ads_region_android", section}}));
    EXPECT_EQ(ads().currConfig.fullTotalOfday, c.full);
    EXPECT_EQ(ads().currConfig.giftTotalOfday, c.gift);
    EXPECT_EQ(ads().currConfig.countrycode, c.recordCountry);
    EXPECT_EQ(configRaised, 1);
  }
}

TEST_F(ParserConfigTest, ALaterMemberOverridesAnEarlierOne) {
  phoneIn("vn");
  ASSERT_TRUE(parse({{"ads_region_android",
                      R"({"vn,th": {"fullTotalOfday": 20}, "default": {"fullTotalOfday": 10}})"}}));
  EXPECT_EQ(ads().currConfig.fullTotalOfday, 10);
}

TEST_F(ParserConfigTest, ACountryHeardAfterTheParseAppliesItsOwnMembers) {
  askPhone("vn");
  ASSERT_TRUE(parse({{"ads_region_android",
                      R"({"default": {"fullTotalOfday": 10}, "vn,th": {"fullTotalOfday": 20},
                          "us": {"fullTotalOfday": 30}})"}}));
  ASSERT_EQ(rodove::sdk::GameHelper::Instance()->countryCode, "");
  ASSERT_EQ(ads().currConfig.fullTotalOfday, 30);
  run(0.2);
  EXPECT_EQ(ads().currConfig.fullTotalOfday, 20);
  EXPECT_EQ(ads().currConfig.countrycode, "vn");
}

TEST_F(ParserConfigTest, TheRevenueKeysCountOnlyInTheDefaultMember) {
  struct Case {
    const char* member;
    bool applies;
  };
  // A country member first: what the "default" run stores would be loaded by the next run.
  for (const Case& c : {Case{"us", false}, Case{"default", true}}) {
    SCOPED_TRACE(c.member);
    restart();
    phoneIn("us");
    ASSERT_TRUE(parse(
        {{"ads_region_android", std::string(R"({")") + c.member +
                                    R"(": {"is_log_admob_va2af": 0, "is_log_admob_va2af_me": 0,
                                   "ad_va_divide": 1000000, "fullTotalOfday": 7}})"}}));
    EXPECT_EQ(ads().currConfig.fullTotalOfday, 7);
    EXPECT_EQ(DUViviriv::isLogAdmobRevenueAppsFlyer, c.applies ? 0 : 1);
    EXPECT_EQ(DUViviriv::isLogAdmobRevenueAppsFlyerinMe, c.applies ? 0 : 1);
    EXPECT_EQ(DUViviriv::AdmobRevenewDivide, c.applies ? 1000000 : 1000000000);
    EXPECT_EQ(AnalyticsKeys::kAdmobDivide.stored(),
              c.applies ? std::optional<int>(1000000) : std::nullopt);
    EXPECT_EQ(AnalyticsKeys::kLogAdmobRevenueToAttribution.stored(),
              c.applies ? std::optional<int>(0) : std::nullopt);
  }
}

TEST_F(ParserConfigTest, TheIronsourceLogicFollowsTheAttributionSource) {
  struct Case {
    const char* label;
    bool withManager;
    MediaSourceType source;
    int expected;
  };
  for (const Case& c : {Case{"ironsource", true, MediaSourceType::ironsource_int, 1},
                        Case{"facebook", true, MediaSourceType::Facebook_Ads, 0},
                        Case{"no start-up object", false, MediaSourceType::UnKnown, 0}}) {
    SCOPED_TRACE(c.label);
    restart();
    // A start value that is neither 0 nor 1, so an untouched field cannot pass as a result.
    ads().statusLogicIron = 5;
    if (c.withManager) {
      scene().create("SDKManager").add<rodove::sdk::SDKManager>().mediaType = c.source;
    }
    // The config asks for 1 in all three cases, but 1 is kept just for ironsource_int; another
    // source or a missing SDKManager turns it into 0.
    ASSERT_TRUE(parse({{"ads_region_android", R"({"default": {"cf_logic_iron": 1}})"},
                       {"mytarget_floor_cpm_android", R"({"default": {"cf_full": "m1"}})"}}));
    EXPECT_EQ(ConfigKeys::kLogicIron.stored(), std::optional<int>(c.expected));
    EXPECT_EQ(ads().statusLogicIron, c.expected);
    // The parse goes on to the end.
    EXPECT_EQ(ads().currConfig.mytargetStepFloorECPMFull, "m1");
    EXPECT_EQ(configRaised, 1);
  }
}

TEST_F(ParserConfigTest, KeysAreConvertedByTheirKinds) {
  // Times come in seconds and are kept multiplied by 1000, so the text 30 gives 30000. Rounding
  // comes first: 2.5 becomes 2 and then 2000, not 2500. 3000000 x 1000 = 3000000000 does not fit
  // an int and is held at its limit. Blanks around a number in text are accepted, and true counts
  // as 1.
  ASSERT_TRUE(parse({{"ads_region_android", R"({"default": {
      "fullDeltatime": "30", "giftDeltatime": 2.5, "fullTimeStart": 3000000,
      "fullShowPlaying": true, "maskAdsStatus": " 7 ", "bnReload": 2.5,
      "step_show_full": "cir:3,0#re:0", "cf_lv_ktro": 4, "cf_open_ad_typen": 2}})"}}));
  const ObjectAdsCf& cf = ads().currConfig;
  EXPECT_EQ(cf.fullDeltatime, 30000);
  EXPECT_EQ(cf.giftDeltatime, 2000);        // 2.5 rounds half to even
  EXPECT_EQ(cf.fullTimeStart, 2147483647);  // seconds x 1000 held at the int range
  EXPECT_EQ(cf.fullShowPlaying, 1);
  EXPECT_EQ(cf.maskAdsStatus, 7);
  EXPECT_EQ(cf.timeReloadBanner, 2);
  EXPECT_EQ(cf.stepShowFull, "cir:3,0#re:0");
  // The numbers after cir: form this list; the re: part stays out of it.
  EXPECT_EQ(cf.fullStepShowCircle, (std::vector<int>{3, 0}));
  EXPECT_EQ(ConfigKeys::kLvKtro.stored(), std::optional<int>(4));
  EXPECT_EQ(cf.OpenAdShowtype, 2);
  EXPECT_EQ(ads().calls, (std::vector<std::string>{"configWithRegion 1"}));
}

TEST_F(ParserConfigTest, AnExceptionMidwayKeepsWhatWasAppliedAndSkipsTheRest) {
  engine::Log::clear();
  // The text x cannot be read as a number. fullTotalOfday was applied before that point, while
  // giftTotalOfday and the whole floor section are not reached. parse() still returns true,
  // because the exception is caught and logged.
  ASSERT_TRUE(
      parse({{"ads_region_android",
              R"({"default": {"fullTotalOfday": 12, "fullDeltatime": "x",
                                      "giftTotalOfday": 9}})"},
             {"admob_floor_cpm_new_android", R"({"default": {"cf_full": {"list": "f"}}})"}}));
  EXPECT_TRUE(engine::Log::contains("mysdk: ex="));
  EXPECT_TRUE(engine::Log::contains("fullDeltatime"));
  EXPECT_EQ(ads().currConfig.fullTotalOfday, 12);
  EXPECT_EQ(ads().currConfig.giftTotalOfday, 0);
  EXPECT_EQ(ads().currConfig.stepFloorECPMFull, "");
  EXPECT_TRUE(ads().calls.empty());
  EXPECT_EQ(configRaised, 0);
  EXPECT_EQ(DUViviriv::isFetchConfig, 1);
}

TEST_F(ParserConfigTest, BrokenSectionsEndTheParse) {
  // Four shapes that break off: text that is no JSON, an array in place of the object, a member
  // that is no object, and a number where a step text is expected.
  for (const char* broken : {R"(not json)", R"([1, 2])", R"({"default": 3})",
                             R"({"default": {"step_show_full2": 5}})"}) {
    SCOPED_TRACE(broken);
    restart();
    engine::Log::clear();
    ASSERT_TRUE(parse({{"ads_region2_android", broken}}));
    EXPECT_TRUE(engine::Log::contains("mysdk: ex="));
    EXPECT_EQ(configRaised, 0);
  }
}

TEST_F(ParserConfigTest, TheSecondInterstitialMember) {
  ASSERT_TRUE(parse({{"ads_region2_android",
                      R"({"default": {"full2LevelStart": 4, "full2Deltatime": 40,
                                      "full2Numover": 3, "step_show_full2": "0,3"}})"}}));
  EXPECT_EQ(ads().currConfig.full2LevelStart, 4);
  EXPECT_EQ(ads().currConfig.full2Deltatime, 40000);
  EXPECT_EQ(ads().currConfig.full2Numover, 3);
  EXPECT_EQ(ads().currConfig.stepShowFull2, "0,3");
  // Without a cir: prefix the whole text is read as the list.
  EXPECT_EQ(ads().currConfig.full2StepShowCircle, (std::vector<int>{0, 3}));
}

TEST_F(ParserConfigTest, FloorLaddersStopAtTheFirstGap) {
  ASSERT_TRUE(parse(
      {{"admob_floor_cpm_new_android",
        R"({"default": {
            "cf_banner": {"list": "a", "list1": "b", "list3": "d", "idx_high_priority": 2},
            "cf_banner_collapse": {"list1": "x"},
            "cf_banner_rect": {"list": "r"},
            "cf_native": {"list": "n", "list1": "ignored"},
            "cf_full": {"list": "f", "list1": "ignored", "idx_high_priority": 1},
            "cf_gift": {"list": "g", "idx_high_priority": 0}}})"},
       {"yandex_floor_cpm_android", R"({"default": {"cf_banner": "yb", "cf_gift": "yg"}})"}}));
  const ObjectAdsCf& cf = ads().currConfig;
  // list and list1 are joined with #. The missing list2 ends the ladder, so d in list3 is dropped.
  EXPECT_EQ(cf.stepFloorGrECPMBanner, "a#b");
  EXPECT_EQ(cf.idxHighPriorityBanner, 2);
  // A missing list does not end the ladder; it leaves an empty first step before the #.
  EXPECT_EQ(cf.stepFloorGrECPMBannerCollapse, "#x");
  EXPECT_EQ(cf.stepFloorGrECPMBannerRect, "r");
  EXPECT_EQ(rodove::sdk::AdsAdmob::stepFloorECPMNative, "n");
  EXPECT_EQ(cf.stepFloorECPMFull, "f");
  EXPECT_EQ(cf.idxHighPriorityFull, 1);
  EXPECT_EQ(cf.stepFloorECPMGift, "g");
  EXPECT_EQ(cf.idxHighPriorityGift, 0);
  EXPECT_EQ(cf.yandexStepFloorECPMBanner, "yb");
  EXPECT_EQ(cf.yandexStepFloorECPMGift, "yg");
  EXPECT_EQ(cf.yandexStepFloorECPMFull, "");
  // Floors alone are no ads change.
  EXPECT_TRUE(ads().calls.empty());
}

TEST_F(ParserConfigTest, DefaultIdsFollowTheFirstRuleTheirKeyContains) {
  // cf_banner_cf_open contains two rule names and the banner rule takes it, so b does not
  // overwrite ca-open although it comes later in the text. The applovin cf_full_img likewise
  // leaves the stored ca-img alone, and the group named other is skipped.
  ASSERT_TRUE(parse({{"admob_defaultid_android", R"({
      "admob": {"cf_open_x": "ca-open", "cf_full_img_x": "ca-img", "cf_banner_cf_open": "b"},
      "applovin": {"cf_open": "max-open", "cf_full_img": "max-full"},
      "iron": {"cf_open": "iron-open"},
      "other": {"cf_open": "ignored"}})"}}));
  EXPECT_EQ(ConfigKeys::kDefaultOpenIdAdmob.stored(), std::optional<std::string>("ca-open"));
  EXPECT_EQ(ConfigKeys::kDefaultFullImageId.stored(), std::optional<std::string>("ca-img"));
  EXPECT_EQ(ConfigKeys::kDefaultOpenIdMax.stored(), std::optional<std::string>("max-open"));
  EXPECT_EQ(ConfigKeys::kDefaultOpenIdIron.stored(), std::optional<std::string>("iron-open"));
  // Unlike floors, default ids do count as an ads change.
  EXPECT_EQ(ads().calls, (std::vector<std::string>{"configWithRegion 1"}));
}

TEST_F(ParserConfigTest, DefaultIdsReachTheFacadesAdaptersByTheirRules) {
  // The real AdsHelper takes the place of the fixture's fake, so the ids can be followed into the
  // adapters.
  dropFakeFacade();
  scene().create("AdsProcessCB").add<AdsProcessCB>();
  using ads_fakes::FakeAdsAdapter;
  auto& admob = scene().create("admob").add<FakeAdsAdapter>(rodove::sdk::AdsHelper::kAdmob);
  auto& max = scene().create("max").add<FakeAdsAdapter>(rodove::sdk::AdsHelper::kMax);
  auto& iron = scene().create("iron").add<FakeAdsAdapter>(rodove::sdk::AdsHelper::kIron);
  // Created inactive so that the three adapters are assigned before the facade is activated.
  engine::GameObject& object = scene().create("AdsHelper", nullptr, false);
  auto& facade = object.add<rodove::sdk::AdsHelper>();
  facade.adsAdmobMy = &admob;
  facade.adsApplovinMax = &max;
  facade.adsIron = &iron;
  object.setActive(true);
  // A rule name may stand anywhere in the key: cf_banner_1 sets the banner id and x_cf_full_y the
  // interstitial id. cf_other fits no rule and is passed over without ending the parse.
  ASSERT_TRUE(parse({{"admob_defaultid_android", R"({
      "admob": {"cf_banner_1": "admob-banner", "cf_full_img_x": "admob-img",
                "cf_full": "admob-full", "cf_gift": "admob-gift", "cf_open": "admob-open"},
      "applovin": {"cf_banner": "max-banner", "cf_full_img": "max-full", "cf_gift": "max-gift"},
      "iron": {"x_cf_full_y": "iron-full", "cf_open": "iron-open", "cf_other": "nothing"}})"}}));
  EXPECT_EQ(admob.bannerId, "admob-banner");
  // "cf_full_img" goes to the full-image id only, before the interstitial rule.
  EXPECT_EQ(admob.getFullId(), "admob-full");
  EXPECT_EQ(ConfigKeys::kDefaultFullImageId.stored(), std::optional<std::string>("admob-img"));
  EXPECT_EQ(admob.getGiftId(), "admob-gift");
  EXPECT_EQ(ConfigKeys::kDefaultOpenIdAdmob.stored(), std::optional<std::string>("admob-open"));
  EXPECT_EQ(max.bannerId, "max-banner");
  // Only AdMob has a full-image id: under MAX the key is an interstitial id.
  EXPECT_EQ(max.getFullId(), "max-full");
  EXPECT_EQ(max.getGiftId(), "max-gift");
  EXPECT_EQ(iron.getFullId(), "iron-full");
  EXPECT_EQ(ConfigKeys::kDefaultOpenIdIron.stored(), std::optional<std::string>("iron-open"));
  EXPECT_EQ(configRaised, 1);
}

TEST_F(ParserConfigTest, WithoutAdSectionsTheFacadeIsNotReconfigured) {
  ASSERT_TRUE(parse({{"cf_lv_checkcon", "50"}}));
  EXPECT_TRUE(ads().calls.empty());
  EXPECT_EQ(configRaised, 1);
  // The type of the fallback picks the conversion: the text 50 is read as an integer here and as
  // 50.0 in the last check. A missing key returns the fallback itself.
  EXPECT_EQ(DUViviriv::FirConfigGet("cf_lv_checkcon", std::int64_t{7}), 50);
  EXPECT_EQ(DUViviriv::FirConfigGet("missing", std::string("dflt")), "dflt");
  EXPECT_EQ(DUViviriv::FirConfigGet("cf_lv_checkcon", 1.5), 50.0);
}

}  // namespace
