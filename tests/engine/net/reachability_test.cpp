/*
 * Checks which source decides whether the network counts as reachable: an override first, then the
 * probe, then the machine's own routes, and that an override does not outlive the engine.
 */
#include "engine/net/reachability.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_test.hpp"

namespace {

using engine::Reachability;
using testing_support::EngineTest;

class ReachabilityTest : public EngineTest {};

TEST_F(ReachabilityTest, AnOverrideWinsOverTheProbeAndTheMachine) {
  Reachability::setProbe([] { return false; });
  EXPECT_FALSE(Reachability::isReachable());
  Reachability::setProbe([] { return true; });
  EXPECT_TRUE(Reachability::isReachable());
  Reachability::setOverride(false);
  EXPECT_FALSE(Reachability::isReachable());
  // Clearing the override brings back the probe set before it, which still answers true.
  Reachability::setOverride(std::nullopt);
  EXPECT_TRUE(Reachability::isReachable());
  Reachability::setProbe(nullptr);
  // Compared with the machine's own answer and not with a fixed value, so it passes with or
  // without a network.
  EXPECT_EQ(Reachability::isReachable(), Reachability::desktopHasRoute());
}

TEST_F(ReachabilityTest, TheNextRunProbesTheMachineAgain) {
  Reachability::setOverride(false);
  restartEngine();
  EXPECT_EQ(Reachability::isReachable(), Reachability::desktopHasRoute());
}

}  // namespace
