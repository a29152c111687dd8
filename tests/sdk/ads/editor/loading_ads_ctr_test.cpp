#include "sdk/ads/editor/loading_ads_ctr.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "sdk/ads/editor/ads_editor_ctr.hpp"
#include "sdk/ads/editor/ads_editor_panels.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"

namespace {

using rodove::sdk::LoadingAdsCtr;

// The loading panel of the simulated ad screens over a facade with one network, whose
// rewarded ad a test loads or not.
class LoadingAdsCtrTest : public ads_fakes::AdsHelperRig {
 protected:
  void SetUp() override {
    AdsHelperRig::SetUp();
    makeStartUp(1);
    network = &makeAdapter(0);
    makeFacade();
    rodove::sdk::AdsEditorCtr* editor = rodove::sdk::buildAdsEditor(scene());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->loadingAdsCtr, nullptr);
    loading = editor->loadingAdsCtr;
  }
  rodove::sdk::onSHowPgr record(std::vector<int>& into) {
    return [&into](int result) { into.push_back(result); };
  }
  bool shown() const {
    return loading->gameObject().activeSelf() &&
           loading->transform().parent()->gameObject().activeSelf();
  }
  bool closed() const {
    return !loading->gameObject().activeSelf() &&
           !loading->transform().parent()->gameObject().activeSelf();
  }

  ads_fakes::FakeAdsAdapter* network = nullptr;
  LoadingAdsCtr* loading = nullptr;
  std::vector<int> seen;
};

TEST_F(LoadingAdsCtrTest, AReadyRewardedAdAnswersOneInTheNextFrameAndClosesThePanel) {
  network->setGiftLoaded(true);
  loading->showPgr(record(seen));
  EXPECT_TRUE(shown());
  EXPECT_TRUE(seen.empty());
  step();
  EXPECT_EQ(seen, std::vector<int>{LoadingAdsCtr::kAdReady});
  EXPECT_TRUE(closed());
  EXPECT_FALSE(loading->_cb);
  run(LoadingAdsCtr::kWaitSeconds + 1.0);
  EXPECT_EQ(seen, std::vector<int>{LoadingAdsCtr::kAdReady});
}

TEST_F(LoadingAdsCtrTest, WithoutARewardedAdTheWaitTimesOutWithZeroAfterThreeSeconds) {
  loading->showPgr(record(seen));
  run(2.9);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(shown());
  run(0.2);
  EXPECT_EQ(seen, std::vector<int>{LoadingAdsCtr::kTimedOut});
  EXPECT_TRUE(closed());
  run(LoadingAdsCtr::kWaitSeconds + 1.0);
  EXPECT_EQ(seen, std::vector<int>{LoadingAdsCtr::kTimedOut});
}

TEST_F(LoadingAdsCtrTest, AnAdThatBecomesReadyDuringTheWaitEndsItWithOne) {
  loading->showPgr(record(seen));
  run(1.0);
  network->setGiftLoaded(true);
  step();
  EXPECT_EQ(seen, std::vector<int>{LoadingAdsCtr::kAdReady});
  EXPECT_TRUE(closed());
}

TEST_F(LoadingAdsCtrTest, TheWaitRestartsEachTimeThePanelBecomesActive) {
  loading->showPgr(record(seen));
  run(2.0);
  loading->transform().parent()->gameObject().setActive(false);
  loading->showPgr(record(seen));
  run(2.0);
  EXPECT_TRUE(seen.empty());
  run(1.1);
  EXPECT_EQ(seen, std::vector<int>{LoadingAdsCtr::kTimedOut});
}

TEST_F(LoadingAdsCtrTest, ASecondCallDuringAWaitReplacesTheCallbackWithoutRestartingTheWait) {
  std::vector<int> first;
  loading->showPgr(record(first));
  run(1.0);
  loading->showPgr(record(seen));
  run(2.1);
  EXPECT_EQ(seen, std::vector<int>{LoadingAdsCtr::kTimedOut});
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(closed());
}

}  // namespace
