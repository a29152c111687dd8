#include "sdk/ads/networks/shell/ads_shell.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/ad_network_list.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::AD_State;
using rodove::sdk::AdsBase;
using rodove::sdk::AdsHelper;
using States = std::vector<AD_State>;

// Every registered network that serves no ads, by its registry line: its factory builds it
// and it answers the contract of a network that has nothing to load.
struct Shell {
  int type;
  const char* name;
  // Whether a banner show marks the banner as wanted.
  bool showMarksBanner;
};
const Shell kShells[] = {
    {AdsHelper::kFacebook, "fb", true},  {AdsHelper::kVideoNet, "videonet", true},
    {AdsHelper::kMax, "max", false},     {AdsHelper::kMaxLow, "max", false},
    {AdsHelper::kMopub, "MoPub", false}, {AdsHelper::kYandex, "adsmobMy", true},
    {AdsHelper::kTopon, "topon", false},
};

class AdsShellTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
  }
  AdsBase& make(int type) {
    const rodove::sdk::AdNetworkEntry* entry = rodove::sdk::adNetworkOf(type);
    EXPECT_NE(entry->create, nullptr);
    AdsBase* adapter = entry->create(scene());
    step();
    return *adapter;
  }
  rodove::sdk::AdCallBack rec() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  States seen;
};

TEST_F(AdsShellTest, EachLoadFailsInsideTheRequestAndNothingFollows) {
  for (const Shell& shell : kShells) {
    SCOPED_TRACE(shell.type);
    AdsBase& adapter = make(shell.type);
    EXPECT_EQ(adapter.adsType, shell.type);
    EXPECT_EQ(adapter.getname(), shell.name);
    adapter.InitAds();
    EXPECT_FALSE(adapter.isEnable);
    using Load = void (AdsBase::*)(rodove::sdk::AdCallBack);
    for (Load load :
         {Load(&AdsBase::loadBanner), Load(&AdsBase::loadFull), Load(&AdsBase::loadGift)}) {
      seen.clear();
      (adapter.*load)(rec());
      EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
      (adapter.*load)(nullptr);
    }
    EXPECT_FALSE(adapter.cbBanner);
    EXPECT_FALSE(adapter.cbFullLoad);
    EXPECT_FALSE(adapter.cbGiftLoad);
    run(2.0);
    EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(adapter.getFullLoaded(), 0);
    EXPECT_EQ(adapter.getGiftLoaded(), 0);
  }
}

TEST_F(AdsShellTest, ShowsNeverStartAndOnlyTheBannerShowReportsItsFailure) {
  for (const Shell& shell : kShells) {
    SCOPED_TRACE(shell.type);
    AdsBase& adapter = make(shell.type);
    seen.clear();
    adapter.cbFullShow = rec();
    EXPECT_FALSE(adapter.showFull(rec()));
    EXPECT_FALSE(adapter.cbFullShow);
    EXPECT_FALSE(adapter.showGift(rec()));
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(adapter.showBanner(1, 320, rec(), 0.0f, false));
    EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(adapter.bannerInfo.isBNShow, shell.showMarksBanner);
    adapter.hideBanner();
    EXPECT_FALSE(adapter.bannerInfo.isBNShow);
    EXPECT_FALSE(adapter.showSplashAds());
    run(2.0);
    EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  }
}

TEST_F(AdsShellTest, DestroyingABannerClearsWhatEachShellKeeps) {
  struct Case {
    int type;
    bool clearsLoadState;
    bool clearsShow;
  };
  const Case cases[] = {
      {AdsHelper::kFacebook, false, false}, {AdsHelper::kVideoNet, false, true},
      {AdsHelper::kMax, true, true},        {AdsHelper::kMopub, true, true},
      {AdsHelper::kTopon, true, false},     {AdsHelper::kYandex, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    AdsBase& adapter = make(c.type);
    adapter.bannerInfo.isBNLoading = true;
    adapter.bannerInfo.isBNShow = true;
    adapter.destroyBanner();
    EXPECT_EQ(adapter.bannerInfo.isBNLoading, !c.clearsLoadState);
    EXPECT_EQ(adapter.bannerInfo.isBNShow, !c.clearsShow);
  }
}

TEST_F(AdsShellTest, AShellBusyLoadingKeepsTheCallbackForAnAnswerThatNeverComes) {
  AdsBase& adapter = make(AdsHelper::kFacebook);
  adapter.isFullLoading = true;
  adapter.loadFull(rec());
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(adapter.cbFullLoad);
}

}  // namespace
