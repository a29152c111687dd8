/*
 * Checks that the scripted ad network answers load and show requests as its script says. Each test
 * builds an adapter from a script, hands it a callback that appends states to one shared list, and
 * compares that list at chosen moments. Load answers are expected only after a frame, since they
 * pass through the queue object created in set-up, while with the synchronous flag the answers are
 * expected before any frame.
 */
#include "tests/sdk/ads/fakes/fake_ads_adapter.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/ads_process_cb.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using ads_fakes::FakeAdsAdapter;
using ads_fakes::FakeAdsScript;
using ads_fakes::LoadAnswer;
using ads_fakes::ShowAnswer;
using rodove::sdk::AD_State;
using States = std::vector<AD_State>;

// The fake stands in for every network in the mediation's tests, so its script must hold.
class FakeAdsAdapterTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
  }
  FakeAdsAdapter& make(FakeAdsScript script) {
    return scene().create("fake").add<FakeAdsAdapter>(0, script);
  }
  States seen;
  // The callback holds a pointer to the fixture, so it must not be called once the test has ended.
  rodove::sdk::AdCallBack rec() {
    return [this](AD_State s) { seen.push_back(s); };
  }
};

TEST_F(FakeAdsAdapterTest, LoadsAnswerAsScriptedThroughTheQueue) {
  struct Case {
    LoadAnswer answer;
    States now;
    States later;
    bool loaded;
  };
  const Case cases[] = {
      {LoadAnswer::Ok, {AD_State::AD_LOAD_OK}, {}, true},
      {LoadAnswer::Fail, {AD_State::AD_LOAD_FAIL}, {}, false},
      {LoadAnswer::OkWait, {AD_State::AD_LOAD_OK_WAIT}, {}, false},
      {LoadAnswer::Late, {}, {AD_State::AD_LOAD_OK}, true},
      {LoadAnswer::Never, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    seen.clear();
    FakeAdsAdapter& fake = make({.fullLoad = c.answer, .lateSeconds = 1.0f});
    fake.loadFull(rec());
    EXPECT_TRUE(seen.empty());  // queued, not called back inside the request
    step();
    EXPECT_EQ(seen, c.now);
    run(1.1);
    // The final list is the next-frame answers followed by the late ones. For Late the list is
    // still empty after one step and holds AD_LOAD_OK after the further 1.1 s, just past the
    // scripted 1.0 s.
    States all = c.now;
    all.insert(all.end(), c.later.begin(), c.later.end());
    EXPECT_EQ(seen, all);
    EXPECT_EQ(fake.isFullLoaded, c.loaded);
  }
}

TEST_F(FakeAdsAdapterTest, ShowsAnswerAsScripted) {
  FakeAdsAdapter& fake = make({.giftShow = ShowAnswer::Closes, .synchronous = true});
  EXPECT_FALSE(fake.showGift(rec()));  // nothing loaded
  fake.loadGift(nullptr);
  EXPECT_TRUE(fake.showGift(rec()));
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
  EXPECT_EQ(fake.getGiftLoaded(), 0);

  seen.clear();
  // The script is read at the time of the show, so changing it steers an adapter that already
  // exists. A refused show returns false and leaves the ad loaded for the next attempt.
  fake.script.fullShow = ShowAnswer::Refused;
  fake.setFullLoaded(true);
  EXPECT_FALSE(fake.showFull(rec()));
  EXPECT_EQ(fake.getFullLoaded(), 1);
  fake.script.fullShow = ShowAnswer::Fails;
  // True means only that the show was accepted; the failure arrives through the callback. The list
  // was not cleared after the refusal, so its single entry also proves that the refused show
  // reported nothing.
  EXPECT_TRUE(fake.showFull(rec()));
  EXPECT_EQ(seen, States{AD_State::AD_SHOW_FAIL});

  seen.clear();
  fake.script.fullShow = ShowAnswer::StaysOpen;
  fake.setFullLoaded(true);
  EXPECT_TRUE(fake.showFull(rec()));
  EXPECT_EQ(seen, States{AD_State::AD_SHOW});
  // Ending a full ad without naming a state adds AD_CLOSE alone, with no reward before it.
  fake.endFull();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
}

}  // namespace
