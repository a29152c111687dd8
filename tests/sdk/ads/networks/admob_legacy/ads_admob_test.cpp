#include "sdk/ads/networks/admob_legacy/ads_admob.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/ads_facade_builder.hpp"
#include "tests/sdk/ads/fakes/fake_ads_helper_hooks.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::AD_State;
using rodove::sdk::AdCallBack;
using rodove::sdk::AdsAdmob;
using States = std::vector<AD_State>;

class AdsAdmobTest : public testing_support::EngineTest {
 protected:
  AdsAdmob& make() {
    AdsAdmob& adapter = AdsAdmob::CreateInScene(scene());
    adapter.advhelper = &hooks;
    return adapter;
  }
  AdCallBack rec() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  std::vector<std::string> idsOf(const rodove::sdk::ListAdsECPM& ladder) {
    std::vector<std::string> ids;
    for (const auto& floor : ladder.list) ids.push_back(floor.adsid);
    return ids;
  }
  ads_fakes::FakeAdsHelperHooks hooks;
  States seen;
};

TEST_F(AdsAdmobTest, EveryLoadFailsAtOnceAndEveryShowIsRefused) {
  AdsAdmob& adapter = make();
  using Load = void (AdsAdmob::*)(AdCallBack);
  const Load loads[] = {&AdsAdmob::loadBanner, &AdsAdmob::loadCollapseBanner,
                        &AdsAdmob::loadRectBanner, &AdsAdmob::loadFull, &AdsAdmob::loadGift};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "empty ladders" : "built ladders");
    for (Load load : loads) {
      seen.clear();
      (adapter.*load)(rec());
      EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
      (adapter.*load)(nullptr);
      EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
    }
    EXPECT_FALSE(adapter.cbFullLoad);
    EXPECT_FALSE(adapter.cbGiftLoad);
    EXPECT_FALSE(adapter.cbBanner);
    adapter.InitAds();
  }
  seen.clear();
  EXPECT_FALSE(adapter.showFull(rec()));
  EXPECT_FALSE(adapter.showGift(rec()));
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(adapter.showNative(nullptr, rec()));
  EXPECT_FALSE(adapter.showBanner(2, 300, rec(), 0.0f, false));
  EXPECT_FALSE(adapter.showCollapseBanner("menu", 1, 280, 4.0f, rec()));
  EXPECT_EQ(seen, States(3, AD_State::AD_LOAD_FAIL));
  EXPECT_EQ(adapter.getFullLoaded(), 0);
  EXPECT_EQ(adapter.getGiftLoaded(), 0);
  EXPECT_FALSE(adapter.isEnable);
}

TEST_F(AdsAdmobTest, ACallerMayLoadAgainFromInsideTheFailureItHears) {
  AdsAdmob& adapter = make();
  std::vector<std::string> heard;
  // Each callback's captures must outlive its own call, though the load it makes from
  // inside stores another callback where it was kept.
  const std::string outerName(64, 'o');
  const std::string innerName(64, 'i');
  AdCallBack inner = [&heard, innerName](AD_State s) {
    heard.push_back(innerName + std::to_string(static_cast<int>(s)));
  };
  using Load = void (AdsAdmob::*)(AdCallBack);
  for (Load load :
       {Load(&AdsAdmob::loadFull), Load(&AdsAdmob::loadGift), Load(&AdsAdmob::loadBanner),
        Load(&AdsAdmob::loadCollapseBanner), Load(&AdsAdmob::loadRectBanner)}) {
    heard.clear();
    (adapter.*load)([&, outerName, load](AD_State s) {
      (adapter.*load)(inner);
      heard.push_back(outerName + std::to_string(static_cast<int>(s)));
    });
    const std::string fail = std::to_string(static_cast<int>(AD_State::AD_LOAD_FAIL));
    EXPECT_EQ(heard, (std::vector<std::string>{innerName + fail, outerName + fail}));
    EXPECT_FALSE(adapter.cbFullLoad);
    EXPECT_FALSE(adapter.cbGiftLoad);
    EXPECT_FALSE(adapter.cbBanner);
    EXPECT_FALSE(adapter.cbBannerCollapse);
    EXPECT_FALSE(adapter.cbBannerRect);
  }
}

TEST_F(AdsAdmobTest, LaddersKeepOnlyAdUnitsAndEndWithTheDefaults) {
  AdsAdmob& adapter = make();
  step();
  adapter.bannerId = "ca-app-bn";
  adapter.bannerCollapseId = "ca-app-bncl";
  adapter.fullId = "full-default";
  adapter.nativeId = "  ca-app-native ";
  hooks.currConfig.stepFloorGrECPMBanner = "#";
  hooks.currConfig.stepFloorGrECPMBannerCollapse = "ca-app-c1;x;ca-app-c2#ca-app-c3";
  hooks.currConfig.stepFloorGrECPMBannerRect = "";
  hooks.currConfig.stepFloorECPMFull = "one;two";
  hooks.currConfig.stepFloorECPMGift = "ca-app-g1;;ca-app-g2";
  adapter.InitAds();
  ASSERT_EQ(adapter.listBannerGroup.list.size(), 2u);
  EXPECT_EQ(idsOf(adapter.listBannerGroup.list[0]), std::vector<std::string>{"ca-app-bn"});
  EXPECT_TRUE(adapter.listBannerGroup.list[1].list.empty());
  ASSERT_EQ(adapter.listBannerClGroup.list.size(), 2u);
  EXPECT_EQ(idsOf(adapter.listBannerClGroup.list[0]),
            (std::vector<std::string>{"ca-app-c1", "ca-app-c2", "ca-app-bncl"}));
  EXPECT_TRUE(adapter.listBannerRectGroup.list.empty());
  EXPECT_EQ(idsOf(adapter.listFullEcpm), std::vector<std::string>{"full-default"});
  EXPECT_EQ(idsOf(adapter.listNativeEcpm), std::vector<std::string>{"ca-app-native"});
  EXPECT_EQ(idsOf(adapter.listGiftEcpm).size(), 3u);
  // With a built ladder a banner show records what it was asked for, still refused.
  EXPECT_FALSE(adapter.showBanner(2, 300, nullptr, 0.0f, false));
  EXPECT_TRUE(adapter.bannerInfo.isBNShow);
  EXPECT_EQ(adapter.bannerInfo.posBanner, 2);
  adapter.destroyBanner();
  EXPECT_FALSE(adapter.bannerInfo.isBNShow);
  // A rebuild asked for while a banner loads waits.
  adapter.bannerInfo.isBNLoading = true;
  hooks.currConfig.stepFloorGrECPMBanner = "";
  adapter.initBanner();
  EXPECT_TRUE(adapter.waitReinitBanner);
  EXPECT_EQ(adapter.listBannerGroup.list.size(), 2u);
}

TEST_F(AdsAdmobTest, TheFacadesNativeShowReachesItAndFails) {
  scene().create("AdsProcessCB").add<AdsProcessCB>();
  rodove::sdk::AdsHelper& ads = rodove::sdk::buildAdsFacade(
      scene(), {}, [&](rodove::sdk::AdsHelper& facade) { facade.adsAdmob = &make(); });
  step();
  ads.showNative(nullptr, rec());
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  EXPECT_EQ(ads.registered(rodove::sdk::AdsHelper::kAdmob), nullptr);
}

}  // namespace
