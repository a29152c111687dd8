#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"

namespace {

using ads_fakes::FakeAdsAdapter;
using rodove::sdk::AD_BANNER_POS;
using rodove::sdk::AdsHelper;
using rodove::sdk::App_Open_ad_Orien;
using rodove::sdk::PrefsBase;

constexpr const char* kNoBannerLeft = "fir memlog=ErrShowBanner";

// The banner side of the facade over two scripted networks, ironSource (3) in the banner
// circle and AdMob (0) in its re list, as the configuration's default steps have them.
class AdsHelperBannerTest : public ads_fakes::AdsHelperRig {
 protected:
  void SetUp() override {
    AdsHelperRig::SetUp();
    iron = &makeAdapter(AdsHelper::kIron);
    admob = &makeAdapter(AdsHelper::kAdmob);
    facade = &makeFacade();
    facade->currConfig.parSerStepBN("cir:3#re:0");
    facade->initListBN();
    facade->onAdsInitSuc();
  }

  void showTop() {
    facade->showBanner(AD_BANNER_POS::TOP, App_Open_ad_Orien::Orien_Landscape, 320, 0);
  }
  // The next run of the program over one network, before its start-up wait has passed.
  FakeAdsAdapter& nextRunWith(int type) {
    restartEngine();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    adapters.clear();
    FakeAdsAdapter& network = makeAdapter(type);
    facade = &makeFacade();
    return network;
  }
  static int count(const FakeAdsAdapter& a, const std::string& call) {
    return static_cast<int>(std::count(a.calls.begin(), a.calls.end(), call));
  }

  FakeAdsAdapter* iron = nullptr;
  FakeAdsAdapter* admob = nullptr;
  AdsHelper* facade = nullptr;
};

TEST_F(AdsHelperBannerTest, TheWalkTriesTheCircleThenTheReListUntilABannerLoads) {
  struct Case {
    const char* name;
    bool ironFills;
    bool admobFills;
    int ironTries;
    int admobTries;
    bool noneLeft;
  };
  const Case cases[] = {
      {"the first network loads", true, true, 1, 0, false},
      {"the second network loads", false, true, 1, 1, false},
      {"no network loads", false, false, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    iron->bannerFills = c.ironFills;
    admob->bannerFills = c.admobFills;
    iron->bannerShowCalls = admob->bannerShowCalls = 0;
    facade->stateMybanner = 0;
    engine::Log::clear();

    showTop();
    EXPECT_TRUE(facade->isBannerLoading);
    // The circle's entry first; the next is asked only once the answer came.
    EXPECT_EQ(iron->bannerShowCalls, 1);
    EXPECT_EQ(admob->bannerShowCalls, 0);
    stepFrames(3);
    EXPECT_EQ(iron->bannerShowCalls, c.ironTries);
    EXPECT_EQ(admob->bannerShowCalls, c.admobTries);
    EXPECT_FALSE(facade->isBannerLoading);
    EXPECT_EQ(engine::Log::count(kNoBannerLeft), c.noneLeft ? 1u : 0u);
    EXPECT_EQ(facade->stateMybanner, c.noneLeft ? 0 : -1);
    EXPECT_EQ(facade->statusLoadBanner, c.noneLeft ? -1 : 1);
  }
}

TEST_F(AdsHelperBannerTest, TheCircleGoesRoundAcrossRequests) {
  FakeAdsAdapter& target = makeAdapter(AdsHelper::kMyTarget);
  facade->listAds.emplace_back(AdsHelper::kMyTarget, &target);
  target.isEnable = true;
  facade->currConfig.parSerStepBN("cir:3,8#re:0");
  facade->initListBN();
  iron->bannerFills = target.bannerFills = true;
  showTop();
  step();
  showTop();
  step();
  showTop();
  step();
  EXPECT_EQ(iron->bannerShowCalls, 2);
  EXPECT_EQ(target.bannerShowCalls, 1);
  EXPECT_EQ(admob->bannerShowCalls, 0);
}

TEST_F(AdsHelperBannerTest, ARequestBeforeTheNetworksAreReadyIsMadeWithItsOwnPlaceAtTheirStart) {
  FakeAdsAdapter& network = nextRunWith(AdsHelper::kIron);
  AdsHelper& fresh = *facade;
  fresh.showBanner(AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Landscape, 250, 12.0f);
  EXPECT_TRUE(fresh.isWaitShowBanner);
  EXPECT_TRUE(engine::Log::contains("mysdk: ads helper wait show banner"));
  EXPECT_EQ(network.bannerShowCalls, 0);
  fresh.bnLocation = AD_BANNER_POS::TOP;  // whatever came between, the request is kept
  fresh.showBanner(AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Landscape, 250, 12.0f);
  fresh.onAdsInitSuc();
  EXPECT_FALSE(fresh.isWaitShowBanner);
  EXPECT_EQ(network.bannerShowCalls, 1);
  EXPECT_EQ(fresh.bnLocation, AD_BANNER_POS::BOTTOM);
  EXPECT_EQ(fresh.bnWidth, 250);
  EXPECT_FLOAT_EQ(fresh.bnDxCenter, 12.0f);
}

TEST_F(AdsHelperBannerTest, ABlockedOrTooOldPhoneAsksNoNetwork) {
  struct Case {
    const char* name;
    int removeAds;
    int minVersion;
  };
  const Case cases[] = {
      {"ads removed", 1, 0},
      {"an Android version below the banners' lowest", 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrefsBase::Instance().setInt("key_mem_rm_ads", c.removeAds);
    PrefsBase::Instance().setInt("android_build_ver_show_bn", c.minVersion);
    iron->bannerShowCalls = 0;
    showTop();
    stepFrames(2);
    EXPECT_EQ(iron->bannerShowCalls, 0);
    EXPECT_FALSE(facade->isShowBanner);
  }
}

TEST_F(AdsHelperBannerTest, TheWatchdogRebuildsAFailingBannerUntilOneHasLoaded) {
  showTop();
  stepFrames(3);
  ASSERT_EQ(engine::Log::count(kNoBannerLeft), 1u);
  EXPECT_TRUE(facade->isCallReloadBanner);
  EXPECT_EQ(facade->statusLoadBanner, -1);

  // A round every 20 s of real time, even with the game's clock frozen by an ad. The failure
  // came a frame after the walk began, so the first round finds it just short of 20 s old
  // and the second one rebuilds the banner.
  engine::Time::setTimeScale(0.0f);
  run(39.8);
  EXPECT_EQ(iron->bannerShowCalls, 1);
  EXPECT_EQ(count(*admob, "destroyBanner"), 0);
  run(0.4);
  EXPECT_EQ(count(*admob, "destroyBanner"), 1);
  EXPECT_EQ(iron->bannerShowCalls, 2);

  iron->bannerFills = true;
  run(40.0);
  EXPECT_EQ(count(*admob, "destroyBanner"), 2);
  EXPECT_EQ(iron->bannerShowCalls, 3);
  EXPECT_TRUE(facade->isLoadBannerok);
  EXPECT_EQ(facade->statusLoadBanner, 1);
  // Once a banner of the run has loaded, a later failure is left to the networks.
  facade->onBannerLoadFail(AdsHelper::kIron);
  run(60.0);
  EXPECT_EQ(iron->bannerShowCalls, 3);
  EXPECT_EQ(count(*admob, "destroyBanner"), 2);
}

TEST_F(AdsHelperBannerTest, HidingAndDestroyingReachEveryNetworkAndHidingOthersSparesOne) {
  showTop();
  facade->hideBanner(0);
  EXPECT_FALSE(facade->isShowBanner);
  EXPECT_EQ(count(*iron, "hideBanner"), 1);
  EXPECT_EQ(count(*admob, "hideBanner"), 1);
  facade->hideOtherBanner(AdsHelper::kAdmob);
  EXPECT_EQ(count(*iron, "hideBanner"), 2);
  EXPECT_EQ(count(*admob, "hideBanner"), 1);
  facade->destroyBanner();
  EXPECT_EQ(count(*iron, "destroyBanner"), 1);
  EXPECT_EQ(count(*admob, "destroyBanner"), 1);
  EXPECT_EQ(count(*admob, "hideBanner"), 2);
  // A walk answer after the hide goes no further.
  showTop();
  facade->hideBanner(0);
  stepFrames(3);
  EXPECT_EQ(admob->bannerShowCalls, 0);
  EXPECT_FALSE(facade->isBannerLoading);
}

TEST_F(AdsHelperBannerTest, WithTheAdmobBannerUpAnotherNetworksIsHiddenAndTheWalkGoesOn) {
  facade->isShowBNAdsMob = true;
  admob->bannerFills = true;
  showTop();
  EXPECT_EQ(iron->bannerShowCalls, 0);
  EXPECT_EQ(count(*iron, "hideBanner"), 1);
  stepFrames(2);
  EXPECT_EQ(admob->bannerShowCalls, 1);
}

TEST_F(AdsHelperBannerTest, ACollapsiblePlacementThatIsOffGetsTheNormalBanner) {
  facade->parserConfigCollapse(R"({"ingame_top": 0, "result": 1})");
  EXPECT_FALSE(facade->showBannerCollapse("ingame_top", AD_BANNER_POS::BOTTOM,
                                          App_Open_ad_Orien::Orien_Landscape, 320, 0, 1));
  EXPECT_EQ(count(*admob, "hideCollapseBanner"), 1);
  EXPECT_EQ(count(*admob, "showCollapseBanner ingame_top"), 0);
  EXPECT_TRUE(facade->isShowBanner);
  EXPECT_EQ(facade->bnLocation, AD_BANNER_POS::BOTTOM);

  EXPECT_TRUE(facade->showBannerCollapse("result", AD_BANNER_POS::TOP,
                                         App_Open_ad_Orien::Orien_Landscape, 320, 0, 0));
  EXPECT_EQ(count(*admob, "showCollapseBanner result"), 1);
}

TEST_F(AdsHelperBannerTest, CollapsibleAndRectangleRequestsWaitForTheNetworksWithTheirOwnValues) {
  FakeAdsAdapter& network = nextRunWith(AdsHelper::kAdmob);
  AdsHelper& fresh = *facade;
  EXPECT_TRUE(fresh.showBannerCollapse("home", AD_BANNER_POS::BOTTOM,
                                       App_Open_ad_Orien::Orien_Landscape, 300, 4.0f, 1));
  fresh.showBannerRect("result_rect", AD_BANNER_POS::CENTER, 250.0f, 1.0f, 2.0f, 1);
  EXPECT_TRUE(fresh.isWaitShowCollapseBanner);
  EXPECT_TRUE(fresh.isWaitShowRectBanner);
  EXPECT_TRUE(network.calls.empty() || std::find(network.calls.begin(), network.calls.end(),
                                                 "showRectBanner") == network.calls.end());
  // Values asked for meanwhile by others do not replace the waiting requests' own.
  fresh.bnClWidth = 0;
  fresh.showBannerCollapse("home", AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Landscape, 300,
                           4.0f, 1);
  fresh.onAdsInitSuc();
  EXPECT_EQ(count(network, "showCollapseBanner home"), 1);
  EXPECT_EQ(count(network, "showRectBanner"), 1);
  EXPECT_EQ(fresh.bnClWidth, 300);
  EXPECT_FLOAT_EQ(fresh.bnRectDyVertical, 2.0f);
  EXPECT_FALSE(fresh.isWaitShowCollapseBanner);
  EXPECT_FALSE(fresh.isWaitShowRectBanner);
}

TEST_F(AdsHelperBannerTest, PlacementFlagsAreReadFromTheConfigurationUntilAValueThatIsNoFlag) {
  facade->parserConfigCollapse(R"({"a": 1, "b": "0", "c": true, "d": "x", "e": 1})");
  EXPECT_EQ(facade->getCfCollapsePlacement("a", -1), 1);
  EXPECT_EQ(facade->getCfCollapsePlacement("b", -1), 0);
  EXPECT_EQ(facade->getCfCollapsePlacement("c", -1), 1);
  // The reading ended at "d".
  EXPECT_EQ(facade->listCfCollapse.count("d"), 0u);
  EXPECT_EQ(facade->listCfCollapse.count("e"), 0u);
  // Text that is not an object changes nothing.
  facade->parserConfigCollapse("[1, 2]");
  facade->parserConfigCollapse("not json");
  EXPECT_EQ(facade->listCfCollapse.size(), 3u);

  // One not configured: 0 with a negative default, not remembered; else the default, kept.
  EXPECT_EQ(facade->getCfCollapsePlacement("new", -1), 0);
  EXPECT_EQ(facade->listCfCollapse.count("new"), 0u);
  EXPECT_EQ(facade->getCfCollapsePlacement("new", 1), 1);
  EXPECT_EQ(facade->getCfCollapsePlacement("new", 0), 1);
}

TEST_F(AdsHelperBannerTest, TheHouseBannerAndTheBannerSize) {
  struct Case {
    const char* stored;
    const char* image;
    const char* action;
  };
  const Case cases[] = {
      {"pic.png;com.game", "pic.png", "com.game"},
      {";;pic.png;;com.game;", "pic.png", "com.game"},
      {"pic.png", "", ""},
      {"a;b", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    facade->imgBanner.clear();
    facade->actionBanner.clear();
    PrefsBase::Instance().setString("key_my_banner", c.stored);
    facade->initMyBanner();
    EXPECT_EQ(facade->imgBanner, c.image);
    EXPECT_EQ(facade->actionBanner, c.action);
  }
  engine::Screen::setDpi(320.0f);
  EXPECT_FLOAT_EQ(AdsHelper::getBannerSize(50), 100.0f);
}

}  // namespace
