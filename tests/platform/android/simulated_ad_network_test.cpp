#include "platform/android/simulated_ad_network.hpp"

#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/device_profile.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::AdAnswer;
using platform::android::AdNetworkScript;
using platform::android::DeviceProfile;
using platform::android::LoadAnswer;
using platform::android::ShowAnswer;
using platform::android::SimulatedAdNetwork;
using Format = SimulatedAdNetwork::Format;

class SimulatedAdNetworkThreadTest : public testing_support::EngineTest {
 protected:
  SimulatedAdNetwork::Listener listener() {
    return [this](AdAnswer answer) {
      std::lock_guard lock(mutex);
      heard.push_back(answer);
      heardOn.push_back(std::this_thread::get_id());
    };
  }
  std::vector<AdAnswer> answers() {
    std::lock_guard lock(mutex);
    return heard;
  }

  std::mutex mutex;
  std::vector<AdAnswer> heard;           // guarded by mutex
  std::vector<std::thread::id> heardOn;  // guarded by mutex
};

TEST_F(SimulatedAdNetworkThreadTest, ALatencyIsWaitedOnItsOwnThreadAndTheAdComesWithTheAnswer) {
  SimulatedAdNetwork network(0, AdNetworkScript{.latencyMs = 150});
  network.load(Format::Full, listener());
  for (int frame = 0; frame < 14; ++frame) step(0.01);
  EXPECT_TRUE(answers().empty());
  EXPECT_FALSE(network.hasAd(Format::Full));
  step(0.01);  // 150 ms
  EXPECT_EQ(answers(), std::vector<AdAnswer>{AdAnswer::LoadOk});
  EXPECT_TRUE(network.hasAd(Format::Full));
  std::lock_guard lock(mutex);
  EXPECT_NE(heardOn.front(), std::this_thread::get_id());
}

TEST_F(SimulatedAdNetworkThreadTest, WithoutLatencyItAnswersInsideTheRequest) {
  SimulatedAdNetwork network(0, AdNetworkScript{.giftShow = ShowAnswer::Closes});
  network.load(Format::Gift, listener());
  EXPECT_TRUE(network.show(Format::Gift, listener()));
  EXPECT_EQ(answers(), (std::vector<AdAnswer>{AdAnswer::LoadOk, AdAnswer::Show, AdAnswer::RewardOk,
                                              AdAnswer::Close}));
  EXPECT_FALSE(network.hasAd(Format::Gift));
  EXPECT_FALSE(network.show(Format::Gift, listener()));  // used up
}

TEST_F(SimulatedAdNetworkThreadTest, TheDeviceProfileScriptsEachNetworkByItsType) {
  DeviceProfile profile = DeviceProfile::defaults();
  profile.adNetworks[3] = AdNetworkScript{.fullLoad = LoadAnswer::Fail};
  DeviceProfile::install(profile);
  SimulatedAdNetwork iron(3);
  SimulatedAdNetwork admob(0);
  iron.load(Format::Full, listener());
  admob.load(Format::Full, listener());
  EXPECT_EQ(answers(), (std::vector<AdAnswer>{AdAnswer::LoadFail, AdAnswer::LoadOk}));
}

TEST_F(SimulatedAdNetworkThreadTest, AnAnswerNotYetDueIsDroppedWithTheNetwork) {
  {
    SimulatedAdNetwork network(0, AdNetworkScript{.latencyMs = 5000});
    network.load(Format::Full, listener());
  }
  run(6.0);
  EXPECT_TRUE(answers().empty());
}

}  // namespace
