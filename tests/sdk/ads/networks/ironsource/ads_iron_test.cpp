#include "sdk/ads/networks/ironsource/ads_iron.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/device_profile.hpp"
#include "platform/ironsource/iron_source_agent.hpp"
#include "platform/ironsource/iron_source_events.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/networks/ad_network_contract.hpp"
#include "tests/sdk/ads/networks/ironsource/iron_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::AdNetworkScript;
using platform::android::ShowAnswer;
using rodove::sdk::AD_State;
using rodove::sdk::AdsIron;
using States = std::vector<AD_State>;

// The adapter over a fresh SDK run, initialised with a stored consent (its loads queue
// behind the SDK's initialisation, which is under way).
struct IronRig {
  static constexpr float kLastFloorRetrySeconds = 1.0f;
  static constexpr bool kReportsLoadOkWait = false;
  static constexpr bool kLoadsRewardedItself = true;
  static constexpr bool kShowCallCanRefuse = false;

  static rodove::sdk::AdsBase& make(engine::Scene& scene, int /*type*/,
                                    const AdNetworkScript& script) {
    iron_rig::freshRun();
    iron_rig::script(script);
    rodove::sdk::PrefsBase::Instance().setInt("mem_ss_consent_ir", 1);
    AdsIron& adapter = scene.create("AdsIron").add<AdsIron>();
    adapter.InitAds();
    adapter.isAdsInited = true;
    return adapter;
  }
};

}  // namespace

namespace ads_contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Iron, AdNetworkContractTest, IronRig);
}  // namespace ads_contract

namespace {

using platform::android::DeviceProfile;

int stored(const std::string& key, int valdef) {
  return rodove::sdk::PrefsBase::Instance().getInt(key, valdef);
}

class AdsIronTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    iron_rig::freshRun();
  }
  AdsIron& make() { return scene().create("AdsIron").add<AdsIron>(); }
  rodove::sdk::AdCallBack rec() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  // The commands the SDK took before its init, and whether init came at all.
  static std::vector<std::string> beforeInit() {
    const auto& calls = iron_rig::agent().calls();
    const auto init = std::find_if(calls.begin(), calls.end(),
                                   [](const std::string& c) { return c.starts_with("init("); });
    return {calls.begin(), init};
  }
  static bool initialised() { return beforeInit().size() < iron_rig::agent().calls().size(); }
  static std::string lastConsent() {
    const auto& calls = iron_rig::agent().calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->starts_with("setConsent(")) return *it;
    }
    return "none";
  }
  // The store outlives a restart: each case starts from an installation never asked.
  static void forgetConsent() {
    rodove::sdk::PrefsBase::Instance().setInt("mem_ss_consent_ir", -1);
    rodove::sdk::PrefsBase::Instance().setInt("mem_show_CMP", 0);
  }
  States seen;
};

TEST_F(AdsIronTest, ConsentFollowsTheDialogsDecisionAndAChildNeverGetsIt) {
  const std::string granted = DeviceProfile::kGrantedRecord;
  const std::string refused = DeviceProfile::kRefusedRecord;
  struct Case {
    const char* name;
    int age;
    std::vector<std::string> answers;  // consent results, in order
    const char* consent;               // the last consent flag the SDK got
    int storedAnswer;                  // "mem_ss_consent_ir"
    std::vector<std::string> childMeta;
  };
  const Case cases[] = {
      {"granted", 0, {granted}, "setConsent(true)", 1, {}},
      {"refused", 0, {refused}, "setConsent(false)", 0, {}},
      {"never answered", 0, {}, "none", -1, {}},
      {"an unreadable record", 0, {"abcdef"}, "setConsent(false)", 0, {}},
      {"granted at 5", 5, {granted}, "setConsent(true)", 1, {}},
      {"granted at 6",
       6,
       {granted},
       "setConsent(false)",
       1,
       {"setMetaData(is_child_directed, true)", "setMetaData(is_deviceid_optout, true)"}},
      {"granted at 12",
       12,
       {granted},
       "setConsent(false)",
       1,
       {"setMetaData(is_child_directed, true)", "setMetaData(is_deviceid_optout, true)"}},
      {"granted at 13",
       13,
       {granted},
       "setConsent(true)",
       1,
       {"setMetaData(is_child_directed, false)"}},
      {"granted after a refusal", 0, {refused, granted}, "setConsent(true)", 1, {}},
      {"granted after a refusal at 9",
       9,
       {refused, granted},
       "setConsent(false)",
       1,
       {"setMetaData(is_child_directed, true)", "setMetaData(is_deviceid_optout, true)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartEngine();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    iron_rig::freshRun();
    forgetConsent();
    rodove::sdk::PrefsBase::Instance().setInt("mem_age_child", c.age);
    AdsIron& adapter = make();
    adapter.InitAds();
    for (const std::string& answer : c.answers) {
      GameAdsHelperBridge::CBRequestGDPR().raise(1, answer);
      step();
    }
    run(1.0);
    EXPECT_EQ(lastConsent(), c.consent);
    EXPECT_EQ(stored("mem_ss_consent_ir", -2), c.storedAnswer);
    EXPECT_EQ(initialised(), !c.answers.empty());
    std::vector<std::string> meta;
    for (const std::string& call : iron_rig::agent().calls()) {
      if (call.starts_with("setMetaData(is_")) meta.push_back(call);
    }
    EXPECT_EQ(meta, c.childMeta);
    // Whatever the answer, the SDK never sells the user's data.
    EXPECT_EQ(iron_rig::agent().metaData().at("do_not_sell"), "true");
  }
}

TEST_F(AdsIronTest, TheSdkStartsOnceAfterThePrivacySettingsWhateverTheOrder) {
  struct Case {
    const char* name;
    std::vector<char> order;  // c consent answer, i InitAds, t the tracking answer's InitAds
  };
  const Case cases[] = {
      {"consent, then init, then tracking", {'c', 'i', 't'}},
      {"init, then consent, then tracking", {'i', 'c', 't'}},
      {"init, then tracking, then consent", {'i', 't', 'c'}},
      {"tracking first", {'t', 'c', 'i'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartEngine();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    iron_rig::freshRun();
    iron_rig::script({});
    forgetConsent();
    seen.clear();
    AdsIron& adapter = make();
    for (char what : c.order) {
      if (what == 'c') {
        GameAdsHelperBridge::CBRequestGDPR().raise(1, DeviceProfile::kGrantedRecord);
      } else {
        adapter.InitAds();
      }
      // Each answer comes a while after the one before.
      run(1.0);
    }
    EXPECT_EQ(iron_rig::agent().initCalls(), 1);
    const std::vector<std::string> before = beforeInit();
    EXPECT_NE(std::find(before.begin(), before.end(), "setMetaData(do_not_sell, true)"),
              before.end());
    EXPECT_NE(std::find(before.begin(), before.end(), "setConsent(true)"), before.end());
    // One subscription: a show reports each of its states once.
    adapter.loadFull(nullptr);
    step();
    ASSERT_TRUE(adapter.showFull(rec()));
    step();
    EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
  }
}

TEST_F(AdsIronTest, ARewardThatComesAfterTheCloseCountsForNoShow) {
  iron_rig::script({.giftShow = ShowAnswer::StaysOpen});
  rodove::sdk::PrefsBase::Instance().setInt("mem_ss_consent_ir", 1);
  AdsIron& adapter = make();
  adapter.InitAds();
  step();
  ASSERT_GT(adapter.getGiftLoaded(), 0);
  ASSERT_TRUE(adapter.showGift(rec()));
  step();
  // The SDK reports the close before the reward.
  using platform::ironsource::IronSourceRewardedVideoEvents;
  IronSourceRewardedVideoEvents::onAdClosedEvent().raise();
  IronSourceRewardedVideoEvents::onAdRewardedEvent().raise();
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}));

  // The next video earns nothing: the late reward is not its own.
  seen.clear();
  iron_rig::agent().network()->script.giftShow = ShowAnswer::Closes;
  iron_rig::agent().network()->script.rewardEarned = false;
  iron_rig::agent().network()->setHasAd(platform::android::SimulatedAdNetwork::Format::Gift, true);
  IronSourceRewardedVideoEvents::onAdAvailableEvent().raise();
  step();
  ASSERT_TRUE(adapter.showGift(rec()));
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}));
}

}  // namespace

namespace {

TEST_F(AdsIronTest, AnImpressionIsLoggedByItsRevenueAndOneWithoutIsSkipped) {
  using platform::ironsource::IronSourceEvents;
  using platform::ironsource::IronSourceImpressionData;
  AdsIron& adapter = make();
  adapter.InitAds();
  GameAdsHelperBridge::CBRequestGDPR().raise(1, DeviceProfile::kGrantedRecord);
  step();
  ASSERT_EQ(iron_rig::agent().initCalls(), 1);
  const auto ltv = [] {
    return rodove::sdk::PrefsBase::Instance().getFloat("mem_paid_iron_ltv", 0.0f);
  };

  IronSourceImpressionData record{.adNetwork = "ironSource",
                                  .adUnit = "interstitial",
                                  .instanceName = "Bidding",
                                  .revenue = 0.001,
                                  .country = "US",
                                  .placement = "DefaultInterstitial"};
  IronSourceEvents::onImpressionDataReadyEvent().raise(
      std::make_shared<const IronSourceImpressionData>(record));
  step();
  EXPECT_FLOAT_EQ(ltv(), 0.001f);

  // A record without its value, or no record at all, adds nothing.
  record.revenue.reset();
  IronSourceEvents::onImpressionDataReadyEvent().raise(
      std::make_shared<const IronSourceImpressionData>(record));
  IronSourceEvents::onImpressionDataReadyEvent().raise(nullptr);
  step();
  EXPECT_FLOAT_EQ(ltv(), 0.001f);
}

}  // namespace

namespace {

using platform::android::LoadAnswer;

TEST_F(AdsIronTest, AnUnansweredBannerLoadIsRebuiltUntilTheSdkFirstAnswers) {
  iron_rig::script({.bannerLoad = LoadAnswer::Never});
  rodove::sdk::PrefsBase::Instance().setInt("mem_ss_consent_ir", 1);
  AdsIron& adapter = make();
  adapter.InitAds();
  step();
  const auto count = [](const std::string& call) {
    const auto& calls = iron_rig::agent().calls();
    return std::count(calls.begin(), calls.end(), call);
  };
  const std::string load = "loadBanner(BANNER, BOTTOM)";
  EXPECT_FALSE(adapter.showBanner(1, 320, rec(), 0.0f, false));
  EXPECT_EQ(count(load), 1);
  // 85 s without an answer: destroyed, and 2 s later tried again, which with one try a load
  // ends the request.
  run(AdsIron::kBannerWatchSeconds - 0.5);
  EXPECT_EQ(count("destroyBanner()"), 0);
  run(1.0);
  EXPECT_EQ(count("destroyBanner()"), 1);
  EXPECT_TRUE(seen.empty());
  run(AdsIron::kBannerRetryAfterWatchSeconds);
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  EXPECT_EQ(count(load), 1);
  // The next load is answered, and the banner goes on screen.
  seen.clear();
  iron_rig::agent().network()->script.bannerLoad = LoadAnswer::Ok;
  EXPECT_FALSE(adapter.showBanner(1, 320, rec(), 0.0f, false));
  step();
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
  EXPECT_EQ(adapter.statusLoadBanner, -1);
  EXPECT_TRUE(adapter.bannerInfo.isBNRealShow);
  EXPECT_EQ(count("displayBanner()"), 1);
  // Once the SDK has answered, a load it leaves unanswered is no longer rebuilt.
  iron_rig::agent().network()->script.bannerLoad = LoadAnswer::Never;
  adapter.destroyBanner();
  adapter.loadBanner(nullptr);
  EXPECT_EQ(count(load), 3);
  run(AdsIron::kBannerWatchSeconds + AdsIron::kBannerRetryAfterWatchSeconds + 1.0);
  EXPECT_EQ(count("destroyBanner()"), 2);
  EXPECT_EQ(count(load), 3);
}

TEST_F(AdsIronTest, AFailedBannerOrInterstitialLoadFailsASecondLaterAfterItsRetry) {
  iron_rig::script({.fullLoad = LoadAnswer::Fail, .bannerLoad = LoadAnswer::Fail});
  rodove::sdk::PrefsBase::Instance().setInt("mem_ss_consent_ir", 1);
  AdsIron& adapter = make();
  // Before the SDK has initialised: at once, without asking it.
  adapter.loadFull(rec());
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  seen.clear();
  adapter.InitAds();
  step();
  adapter.loadFull(rec());
  adapter.loadBanner(rec());
  step();
  EXPECT_TRUE(seen.empty());
  run(AdsIron::kRetrySeconds + 0.1);
  EXPECT_EQ(seen, (States{AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL}));
}

}  // namespace
