#include "sdk/ads/ads_base.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/fakes/fake_ads_adapter.hpp"
#include "tests/sdk/ads/fakes/fake_ads_helper_hooks.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using ads_fakes::FakeAdsAdapter;
using ads_fakes::FakeAdsHelperHooks;
using rodove::sdk::AD_State;
using rodove::sdk::PrefsBase;
using testing_support::EngineTest;

class AdsBaseTest : public EngineTest {
 protected:
  // Tests start with an AdsProcessCB in the scene; the one that restarts the engine has to add it
  // again itself.
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
  }

  // An adapter with its scene values set before it wakes, as a scene would.
  FakeAdsAdapter& makeAdapter(int type) {
    // The last argument creates the object inactive, which holds back the adapter's waking until
    // setActive below.
    engine::GameObject& object = scene().create("adapter", nullptr, false);
    FakeAdsAdapter& adapter = object.add<FakeAdsAdapter>(type);
    adapter.android_app_id = "app-default";
    adapter.android_bn_id = "bn-default";
    adapter.android_bncl_id = "bncl-default";
    adapter.android_native_id = "native-default";
    adapter.android_full_id = "full-default";
    adapter.android_gift_id = "gift-default";
    // The adapter gets a plain pointer to the fixture's member and does not own it.
    adapter.advhelper = &hooks;
    object.setActive(true);
    return adapter;
  }

  FakeAdsHelperHooks hooks;
  std::vector<AD_State> seen;
  // The callback holds this and appends to seen, so it must not be called after the fixture is
  // gone.
  rodove::sdk::AdCallBack recorder() {
    return [this](AD_State s) { seen.push_back(s); };
  }
};

TEST_F(AdsBaseTest, ConstructionAndStartUpDefaults) {
  FakeAdsAdapter& adapter = makeAdapter(6);
  EXPECT_EQ(adapter.toTryLoad, 1);
  EXPECT_EQ(adapter.tLoadGiftErr, 15);
  EXPECT_EQ(adapter.appId, "app-default");
  EXPECT_EQ(adapter.bannerId, "bn-default");
  EXPECT_EQ(adapter.bannerCollapseId, "bncl-default");
  EXPECT_EQ(adapter.nativeId, "native-default");
  EXPECT_EQ(adapter.fullId, "full-default");
  EXPECT_EQ(adapter.giftId, "gift-default");
  // The type passed at construction also serves as the sub type for full ads.
  EXPECT_EQ(adapter.adsFullSubType, 6);
  EXPECT_FALSE(adapter.isEnable);
  EXPECT_EQ(adapter.awakeCalls, 1);
  EXPECT_TRUE(adapter.bannerInfo.dicBanner.empty());
}

TEST_F(AdsBaseTest, StoredIdsWinOverTheSceneDefaultsAtStartUp) {
  // The number in the key is the adapter's type: an adapter of type 3 reads the mem_df3 keys, so
  // the gift id stored under mem_df0 has no effect on it.
  PrefsBase::Instance().setString("mem_df3_bn_id", "bn-stored");
  PrefsBase::Instance().setString("mem_df3_full_id", "full-stored");
  PrefsBase::Instance().setString("mem_df0_gift_id", "gift-of-another-network");
  FakeAdsAdapter& adapter = makeAdapter(3);
  EXPECT_EQ(adapter.bannerId, "bn-stored");
  EXPECT_EQ(adapter.fullId, "full-stored");
  EXPECT_EQ(adapter.giftId, "gift-default");
}

TEST_F(AdsBaseTest, IdSettersIgnoreShortIdsAndStoreTheRest) {
  struct Case {
    const char* id;
    bool taken;
  };
  // The limit lies between three and four characters. The refused ids come first because a taken
  // one is stored, and the next adapter of type 8 would then wake with it instead of the default.
  const Case cases[] = {{"", false}, {"abc", false}, {"abcd", true}, {"ca-app-pub-1/2", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    FakeAdsAdapter& adapter = makeAdapter(8);
    adapter.setBannerId(c.id);
    adapter.setFullId(c.id);
    adapter.setGiftId(c.id);
    // An empty text is the fallback passed to getString below, so for a refused id it shows that
    // nothing was stored.
    const std::string expected = c.taken ? c.id : "";
    EXPECT_EQ(adapter.bannerId, c.taken ? c.id : "bn-default");
    EXPECT_EQ(adapter.getFullId(), c.taken ? c.id : "full-default");
    EXPECT_EQ(adapter.getGiftId(), c.taken ? c.id : "gift-default");
    EXPECT_EQ(PrefsBase::Instance().getString("mem_df8_bn_id", ""), expected);
    EXPECT_EQ(PrefsBase::Instance().getString("mem_df8_full_id", ""), expected);
    EXPECT_EQ(PrefsBase::Instance().getString("mem_df8_gift_id", ""), expected);
  }
}

TEST_F(AdsBaseTest, AGiftIdSetNowComesBackOnTheNextStartUpAndLeavesTheFullIdAlone) {
  makeAdapter(0).setGiftId("gift-remote");
  // Getting the fallback back proves that setting the gift id did not write the full id's key.
  EXPECT_EQ(PrefsBase::Instance().getString("mem_df0_full_id", "none"), "none");
  restartEngine();
  scene().create("AdsProcessCB").add<AdsProcessCB>();
  FakeAdsAdapter& next = makeAdapter(0);
  EXPECT_EQ(next.giftId, "gift-remote");
  EXPECT_EQ(next.fullId, "full-default");
}

TEST_F(AdsBaseTest, FormatsWithoutAnAdapterBodyAnswerWithTheDefaults) {
  FakeAdsAdapter& adapter = makeAdapter(1);
  // Both of these formats return false and also report AD_LOAD_FAIL through the callback.
  EXPECT_FALSE(adapter.showRectBanner(0, 300.0f, 0.0f, 0.0f, recorder()));
  EXPECT_FALSE(adapter.showCollapseBanner("home", 0, 320, 0.0f, recorder()));
  EXPECT_EQ(seen, (std::vector<AD_State>{AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL}));
  // A missing callback is tolerated, and showNative returns false without calling the one it gets,
  // so the count stays at two.
  EXPECT_FALSE(adapter.showRectBanner(0, 300.0f, 0.0f, 0.0f, nullptr));
  EXPECT_FALSE(adapter.showNative(nullptr, recorder()));
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AdsBaseTest, DefaultLoadedQueriesFollowTheFlags) {
  // The base's queries, not the fake's: only the AdMob adapter reports 2.
  struct Plain : FakeAdsAdapter {
    using FakeAdsAdapter::FakeAdsAdapter;
    int getFullLoaded() override { return AdsBase::getFullLoaded(); }
    int getGiftLoaded() override { return AdsBase::getGiftLoaded(); }
  };
  Plain& adapter = scene().create("plain").add<Plain>(0);
  EXPECT_EQ(adapter.getFullLoaded(), 0);
  adapter.isFullLoaded = true;
  EXPECT_EQ(adapter.getFullLoaded(), 1);
  EXPECT_EQ(adapter.getGiftLoaded(), 0);
  // Swapping the flags shows that the two queries do not read each other's state.
  adapter.isGiftLoaded = true;
  adapter.isFullLoaded = false;
  EXPECT_EQ(adapter.getGiftLoaded(), 1);
  EXPECT_EQ(adapter.getFullLoaded(), 0);
}

TEST_F(AdsBaseTest, CloseQueuesTheReloadTwoSecondsLaterOnlyWhenAskedTo) {
  FakeAdsAdapter& adapter = makeAdapter(0);
  adapter.onFullClose();
  adapter.onGiftClose();
  // The helper's reload flags are still off, so nothing may happen even well past the two seconds.
  run(3.0);
  EXPECT_TRUE(hooks.calls.empty());

  hooks.isFullLoadWhenClose = true;
  hooks.isGiftLoadWhenClose = true;
  hooks.levelCurr4Full = 4;
  hooks.levelCurr4Gift = 9;
  adapter.onFullClose();
  adapter.onGiftClose();
  hooks.levelCurr4Full = 5;  // the level is read when the reload runs
  // The reload is due at 2.0 seconds: nothing has run at 1.9, and the next step reaches 2.1.
  run(1.9);
  EXPECT_TRUE(hooks.calls.empty());
  run(0.2);
  // The full reload carries level 5, set after the close, while the gift level stayed at 9.
  EXPECT_EQ(hooks.calls,
            (std::vector<std::string>{"loadFull4ThisTurn 0,5,0,null", "loadGift4ThisTurn 9,null"}));
}

TEST_F(AdsBaseTest, AReloadQueuedForAFacadeThatIsGoneDoesNothing) {
  auto gone = std::make_unique<FakeAdsHelperHooks>(false);
  gone->isFullLoadWhenClose = true;
  FakeAdsAdapter& adapter = makeAdapter(0);
  adapter.advhelper = gone.get();
  // The reload is queued while the helper still exists, and the helper is destroyed before the two
  // seconds are up.
  adapter.onFullClose();
  gone.reset();
  adapter.advhelper = nullptr;
  run(3.0);               // would read freed memory (ASan) if the action did not test the facade
  adapter.onFullClose();  // no facade: nothing queued
  run(3.0);
}

}  // namespace
