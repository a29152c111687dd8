#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"

namespace {

using ads_fakes::AdsHelperRig;
using ads_fakes::FakeAdsAdapter;
using ads_fakes::FakeAdsScript;
using ads_fakes::LoadAnswer;
using ads_fakes::ShowAnswer;
using rodove::sdk::AD_State;
using rodove::sdk::AdsHelper;
using rodove::sdk::PrefsBase;
using States = std::vector<AD_State>;

// The vector of adapters follows creation order here: adapters[0] is network 0 and adapters[1] is
// network 3.
class AdsHelperGiftTest : public AdsHelperRig {
 protected:
  void SetUp() override {
    AdsHelperRig::SetUp();
    makeStartUp(1);
  }
  PrefsBase& prefs() { return PrefsBase::Instance(); }
  // Networks 0 and 3 with rewarded ads loaded, over "cir:3#re:0".
  AdsHelper& standard(FakeAdsScript script = {}) {
    for (int type : {0, 3}) makeAdapter(type, script);
    AdsHelper& facade = makeFacade();
    for (FakeAdsAdapter* a : adapters) a->setGiftLoaded(true);
    return facade;
  }
  int show(AdsHelper& facade) { return facade.showGift(4, "mistery_card", record()); }
  // Appends to one list shared by all calls of a test, which therefore clears it between phases.
  rodove::sdk::AdCallBack record() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  States seen;
};

TEST_F(AdsHelperGiftTest, ARewardedShowPassesEveryStateAndPaysOnTheRewardState) {
  AdsHelper& facade = standard();
  ASSERT_EQ(show(facade), 0);
  EXPECT_EQ(adapters[1]->giftShowCalls, 1);  // the circle's 3
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
  // One of the 200 rewarded shows of the day is used.
  EXPECT_EQ(facade.countGiftShowOfDay, 199);
  EXPECT_EQ(prefs().getInt("count_gift_4_point", 0), 1);
  EXPECT_EQ(facade.levelCurr4Gift, 4);
  EXPECT_FALSE(facade.isAdsShowing);
  EXPECT_TRUE(engine::Log::contains("analytics: show_ads_reward_3"));

  seen.clear();
  // Rewarded shows need some time between them: 5 s is enough, while the "too soon" row below is
  // refused at 2 s.
  clock().advance(5000);
  adapters[0]->script.rewardEarned = false;
  ASSERT_EQ(show(facade), 0);  // 3 unloaded: the re list's 0
  step();
  // An ad closed without its reward reports AD_REWARD_FAIL before AD_CLOSE, so a caller must pay
  // on AD_REWARD_OK and not on the close.
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}));
}

TEST_F(AdsHelperGiftTest, ReturnCodes) {
  struct Case {
    const char* name;
    std::function<void(AdsHelper&)> arrange;
    int code;
    bool preload;
  };
  // One row per refusal. Only "too soon" and "nothing loaded" also start a preload. The mask 3 is
  // 2+1, without the 4 that enables rewarded ads.
  const Case cases[] = {
      {"too soon",
       [](AdsHelper& h) { h.tGiftShow = rodove::sdk::GameHelper::CurrentTimeMilisReal() - 2000; },
       -1, true},
      {"day cap", [](AdsHelper& h) { h.countGiftShowOfDay = 0; }, -1, false},
      {"nothing loaded",
       [](AdsHelper& h) {
         for (const auto& [type, a] : h.listAds) a->isGiftLoaded = false;
       },
       -2, true},
      {"another show",
       [](AdsHelper& h) {
         h.setIsAdsShowing(true);
         // One millisecond short of the 30 s after which an unfinished show stops blocking.
         h.tShowAdsCheckContinue = rodove::sdk::GameHelper::CurrentTimeMilisReal() - 29999;
       },
       -3, false},
      {"disabled", [](AdsHelper& h) { h.currConfig.maskAdsStatus = 3; }, -4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartEngine();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    adapters.clear();
    seen.clear();
    makeStartUp(1);
    // Loads are requested but not answered, so a preload shows up in the counts without changing
    // what is loaded.
    for (int type : {0, 3}) makeAdapter(type, {.giftLoad = LoadAnswer::Never});
    AdsHelper& facade = makeFacade();
    for (FakeAdsAdapter* a : adapters) a->setGiftLoaded(true);
    // Clears the time of the last show, so only the "too soon" row meets that gate.
    facade.tGiftShow = 0;
    c.arrange(facade);
    const int loads = adapters[0]->giftLoadCalls + adapters[1]->giftLoadCalls;
    EXPECT_EQ(show(facade), c.code);
    EXPECT_EQ(adapters[0]->giftLoadCalls + adapters[1]->giftLoadCalls > loads, c.preload);
    EXPECT_EQ(adapters[0]->giftShowCalls + adapters[1]->giftShowCalls, 0);
    step();
    // A refusal is told by the code alone; the callback stays silent.
    EXPECT_TRUE(seen.empty());
  }
}

TEST_F(AdsHelperGiftTest, RemoveAdsBitsTwoAndFourGrantTheRewardWithoutAShow) {
  // 2 and 4 each suffice, and 6 is both together.
  for (int flags : {2, 4, 6}) {
    SCOPED_TRACE(flags);
    restartEngine();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    adapters.clear();
    seen.clear();
    prefs().setInt("key_mem_rm_ads", flags);
    AdsHelper& facade = standard();
    EXPECT_EQ(show(facade), 0);
    EXPECT_EQ(seen, States{AD_State::AD_REWARD_OK});  // at once
    EXPECT_EQ(adapters[1]->giftShowCalls, 0);
  }
  // Bit 1 removes interstitials only.
  restartEngine();
  scene().create("AdsProcessCB").add<AdsProcessCB>();
  adapters.clear();
  seen.clear();
  prefs().setInt("key_mem_rm_ads", 1);
  AdsHelper& facade = standard();
  EXPECT_EQ(show(facade), 0);
  EXPECT_EQ(adapters[1]->giftShowCalls, 1);
  // A real show has reported nothing yet when showGift returns, unlike the grant above, which pays
  // inside the call.
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(facade.showFull(false, 1, false, false, "play_game", false, false, nullptr, true));
}

TEST_F(AdsHelperGiftTest, TheRewardedWatchdogAndARefusedShow) {
  AdsHelper& facade = standard({.giftShow = ShowAnswer::StaysOpen});
  // 3 is first in the walk, so its refusal sends the request on to 0, whose ad stays open.
  adapters[1]->script.giftShow = ShowAnswer::Refused;
  engine::Time::setTimeScale(0.0f);
  ASSERT_EQ(show(facade), 0);
  EXPECT_EQ(adapters[0]->giftShowCalls, 1);  // 3 refused, the walk went on to 0
  // The refusal by 3 costs nothing; only the show by 0 is counted.
  EXPECT_EQ(facade.countGiftShowOfDay, 199);
  run(3.1);
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB}));
  adapters[0]->endGift(true);
  step();
  // The miss report does not end the show: a late end still delivers the reward and the close.
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB, AD_State::AD_REWARD_OK,
                          AD_State::AD_CLOSE}));
}

TEST_F(AdsHelperGiftTest, AShowThatEndsBeforeTheNetworkReturnsLeavesTheFacadeFree) {
  prefs().setInt("cf_giftDeltatime", 0);
  AdsHelper& facade = standard({.synchronous = true});
  ASSERT_EQ(show(facade), 0);
  const States whole{AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE};
  EXPECT_EQ(seen, whole);
  EXPECT_FALSE(facade.isAdsShowing);
  run(5.0);
  EXPECT_EQ(seen, whole);
  for (FakeAdsAdapter* a : adapters) a->setGiftLoaded(true);
  seen.clear();
  EXPECT_EQ(show(facade), 0);
  EXPECT_EQ(seen, whole);
}

TEST_F(AdsHelperGiftTest, TheGuidedShowAddsItsEvents) {
  AdsHelper& facade = standard();
  EXPECT_EQ(facade.showGiftGuide(1, "skin", record()), 0);
  EXPECT_TRUE(engine::Log::contains("analytics: click_guide_ads_total"));
  // The last part of this name is the placement given to showGiftGuide.
  EXPECT_TRUE(engine::Log::contains("analytics: click_guide_ads_skin"));
  EXPECT_TRUE(engine::Log::contains("analytics: click_guide_ads_ok"));
}

TEST_F(AdsHelperGiftTest, ThePreloadWalksOnceAndRefusalsStaySilent) {
  AdsHelper& facade = standard({.giftLoad = LoadAnswer::Fail, .synchronous = true});
  for (FakeAdsAdapter* a : adapters) a->setGiftLoaded(false);
  facade.loadGift4ThisTurn(1, record());
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  EXPECT_EQ(adapters[1]->giftLoadCalls, 1);
  EXPECT_EQ(adapters[0]->giftLoadCalls, 2);  // the parallel preload and its turn
  seen.clear();
  // 3 lacks the bit 4 for rewarded ads. 15 sets it again, so that the next refusal comes from the
  // day's allowance.
  facade.currConfig.maskAdsStatus = 3;
  facade.loadGift4ThisTurn(1, record());
  facade.currConfig.maskAdsStatus = 15;
  facade.countGiftShowOfDay = 0;
  facade.loadGift4ThisTurn(1, record());
  EXPECT_TRUE(seen.empty());
  // A wait answer moves on, as a failure does.
  facade.countGiftShowOfDay = 5;
  adapters[1]->script.giftLoad = LoadAnswer::OkWait;
  adapters[0]->script.giftLoad = LoadAnswer::Ok;
  facade.loadGift4ThisTurn(1, record());
  // 3 answers with a wait and 0 with a load; the caller hears only the final result.
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
  EXPECT_TRUE(facade.isGift4Show(true));
}

}  // namespace
