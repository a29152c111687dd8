#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "platform/android/ad_network_script.hpp"
#include "sdk/ads/ads_base.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "tests/support/engine_test.hpp"

namespace ads_contract {

using platform::android::AdNetworkScript;
using platform::android::LoadAnswer;
using platform::android::ShowAnswer;
using rodove::sdk::AD_State;
using States = std::vector<AD_State>;

// The ad contract every network adapter keeps over its simulated network. An adapter runs it
// with a rig of its own:
//
//   struct MyRig {
//     // The adapter of network `type` in `scene`, its simulated network answering as
//     // `script` says.
//     static rodove::sdk::AdsBase& make(engine::Scene& scene, int type,
//                                       const AdNetworkScript& script);
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(My, AdNetworkContractTest, MyRig);
//
// A rig may also say how its network's loads end, where they differ from an answer at the next
// frame: `static constexpr float kLastFloorRetrySeconds` (a failed load is tried once more
// after that many seconds before AD_LOAD_FAIL) and `static constexpr bool kReportsLoadOkWait`
// (false: the plugin has no such answer, so a load it holds back is never answered); and
// `static constexpr bool kKeepsAdAfterRefusal` (false: a show the network refuses drops its
// ad, which is not to be offered again). Where its network's shows differ: `static constexpr
// bool kLoadsRewardedItself` (true: the network loads rewarded ads by itself, so one may be
// there without a load) and `static constexpr bool kShowCallCanRefuse` (false: the show call
// cannot say no, so a show the network cannot make starts and fails through its answer,
// AD_SHOW_FAIL, using the ad up).
template <class Rig>
constexpr bool loadsRewardedItself() {
  if constexpr (requires { Rig::kLoadsRewardedItself; }) {
    return Rig::kLoadsRewardedItself;
  } else {
    return false;
  }
}
template <class Rig>
constexpr bool showCallCanRefuse() {
  if constexpr (requires { Rig::kShowCallCanRefuse; }) {
    return Rig::kShowCallCanRefuse;
  } else {
    return true;
  }
}
template <class Rig>
constexpr bool keepsAdAfterRefusal() {
  if constexpr (requires { Rig::kKeepsAdAfterRefusal; }) {
    return Rig::kKeepsAdAfterRefusal;
  } else {
    return true;
  }
}
template <class Rig>
constexpr float lastFloorRetrySeconds() {
  if constexpr (requires { Rig::kLastFloorRetrySeconds; }) {
    return Rig::kLastFloorRetrySeconds;
  } else {
    return 0.0f;
  }
}
template <class Rig>
constexpr bool reportsLoadOkWait() {
  if constexpr (requires { Rig::kReportsLoadOkWait; }) {
    return Rig::kReportsLoadOkWait;
  } else {
    return true;
  }
}

template <class Rig>
class AdNetworkContractTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").template add<AdsProcessCB>();
  }
  rodove::sdk::AdsBase& make(const AdNetworkScript& script) {
    return Rig::make(scene(), 0, script);
  }
  rodove::sdk::AdCallBack rec() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  States seen;
};

TYPED_TEST_SUITE_P(AdNetworkContractTest);

TYPED_TEST_P(AdNetworkContractTest, LoadsAnswerThroughTheQueueNeverInsideTheRequest) {
  struct Case {
    LoadAnswer answer;
    States now;
    States later;
    bool loaded;
  };
  const bool retries = lastFloorRetrySeconds<TypeParam>() > 0.0f;
  static_assert(lastFloorRetrySeconds<TypeParam>() < 1.1f, "the retry must fall in the run");
  const States none;
  const States fail{AD_State::AD_LOAD_FAIL};
  const States okWait{AD_State::AD_LOAD_OK_WAIT};
  const Case cases[] = {
      {LoadAnswer::Ok, {AD_State::AD_LOAD_OK}, {}, true},
      {LoadAnswer::Fail, retries ? none : fail, retries ? fail : none, false},
      {LoadAnswer::OkWait, reportsLoadOkWait<TypeParam>() ? okWait : none, {}, false},
      {LoadAnswer::Late, {}, {AD_State::AD_LOAD_OK}, true},
      {LoadAnswer::Never, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    this->seen.clear();
    rodove::sdk::AdsBase& adapter =
        this->make({.fullLoad = c.answer, .giftLoad = c.answer, .lateSeconds = 1.0f});
    adapter.loadFull(this->rec());
    EXPECT_TRUE(this->seen.empty());
    this->step();
    EXPECT_EQ(this->seen, c.now);
    this->run(1.1);
    States all = c.now;
    all.insert(all.end(), c.later.begin(), c.later.end());
    EXPECT_EQ(this->seen, all);
    EXPECT_EQ(adapter.getFullLoaded() > 0, c.loaded);
  }
}

TYPED_TEST_P(AdNetworkContractTest, AShowWithoutAnAdOrThatTheNetworkRefusesAnswersNothing) {
  rodove::sdk::AdsBase& adapter = this->make({.fullShow = ShowAnswer::Refused});
  EXPECT_FALSE(adapter.showFull(this->rec()));  // nothing loaded
  if (!loadsRewardedItself<TypeParam>()) {
    EXPECT_FALSE(adapter.showGift(this->rec()));
  }
  adapter.loadFull(nullptr);
  this->step();
  if (showCallCanRefuse<TypeParam>()) {
    EXPECT_FALSE(adapter.showFull(this->rec()));  // refused
    // Still there, unless the network drops a refused ad.
    EXPECT_EQ(adapter.getFullLoaded() > 0, keepsAdAfterRefusal<TypeParam>());
    this->run(1.0);
    EXPECT_TRUE(this->seen.empty());
  } else {
    EXPECT_TRUE(adapter.showFull(this->rec()));
    this->run(1.0);
    EXPECT_EQ(this->seen, States{AD_State::AD_SHOW_FAIL});
    EXPECT_EQ(adapter.getFullLoaded(), 0);
  }
}

TYPED_TEST_P(AdNetworkContractTest, AShowReportsItsStartAndEndAndUsesTheAdUp) {
  struct Case {
    bool gift;
    ShowAnswer show;
    bool rewarded;
    States states;
  };
  const Case cases[] = {
      {false, ShowAnswer::Closes, false, {AD_State::AD_SHOW, AD_State::AD_CLOSE}},
      {false, ShowAnswer::Fails, false, {AD_State::AD_SHOW_FAIL}},
      {true,
       ShowAnswer::Closes,
       true,
       {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}},
      {true,
       ShowAnswer::Closes,
       false,
       {AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gift ? "rewarded " : "interstitial ") +
                 std::to_string(static_cast<int>(c.show)) + (c.rewarded ? " rewarded" : ""));
    this->seen.clear();
    rodove::sdk::AdsBase& adapter =
        this->make({.fullShow = c.show, .giftShow = c.show, .rewardEarned = c.rewarded});
    if (c.gift) {
      adapter.loadGift(nullptr);
    } else {
      adapter.loadFull(nullptr);
    }
    this->step();
    EXPECT_TRUE(c.gift ? adapter.showGift(this->rec()) : adapter.showFull(this->rec()));
    EXPECT_TRUE(this->seen.empty());
    this->step();
    EXPECT_EQ(this->seen, c.states);
    // A network that loads rewarded ads by itself may have the next one already.
    if (!c.gift || !loadsRewardedItself<TypeParam>()) {
      EXPECT_EQ(c.gift ? adapter.getGiftLoaded() : adapter.getFullLoaded(), 0);
    }
  }
}

TYPED_TEST_P(AdNetworkContractTest, AnswersTakeTheNetworksLatencyOfRealTime) {
  rodove::sdk::AdsBase& adapter = this->make({.latencyMs = 300});
  // A network that loads rewarded ads by itself is timed on an interstitial.
  constexpr bool full = loadsRewardedItself<TypeParam>();
  const auto loaded = [&adapter, full] {
    return full ? adapter.getFullLoaded() : adapter.getGiftLoaded();
  };
  if (full) {
    adapter.loadFull(this->rec());
  } else {
    adapter.loadGift(this->rec());
  }
  for (int frame = 0; frame < 29; ++frame) this->step(0.01);
  EXPECT_TRUE(this->seen.empty());
  EXPECT_EQ(loaded(), 0);
  this->step(0.01);
  EXPECT_EQ(this->seen, States{AD_State::AD_LOAD_OK});
  EXPECT_GT(loaded(), 0);
}

REGISTER_TYPED_TEST_SUITE_P(AdNetworkContractTest, LoadsAnswerThroughTheQueueNeverInsideTheRequest,
                            AShowWithoutAnAdOrThatTheNetworkRefusesAnswersNothing,
                            AShowReportsItsStartAndEndAndUsesTheAdUp,
                            AnswersTakeTheNetworksLatencyOfRealTime);

}  // namespace ads_contract
