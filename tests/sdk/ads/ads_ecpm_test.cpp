/*
 * Checks that a ladder finds just the ids in its own list and that a group finds an id held by
 * whichever of its ladders.
 */
#include "sdk/ads/ads_ecpm.hpp"

#include <gtest/gtest.h>

namespace {

using rodove::sdk::AdsECPM;
using rodove::sdk::ListAdsECPM;
using rodove::sdk::ListAdsGroup;

TEST(AdsECPMTest, LaddersAndGroupsFindTheirIds) {
  ListAdsECPM empty;
  EXPECT_FALSE(empty.isContain(""));
  // With no entries there is no valid position, and -1 cannot be mistaken for one.
  EXPECT_EQ(empty.idxHighPriority, -1);

  ListAdsECPM first;
  first.list = {AdsECPM("a"), AdsECPM("b")};
  ListAdsECPM second;
  second.list = {AdsECPM("c")};
  EXPECT_TRUE(first.isContain("b"));
  EXPECT_FALSE(first.isContain("c"));
  EXPECT_FALSE(first.list[0].isLoaded);

  ListAdsGroup group;
  EXPECT_FALSE(group.isContain("a"));
  group.list = {first, second};
  EXPECT_TRUE(group.isContain("a"));
  EXPECT_TRUE(group.isContain("c"));
  EXPECT_FALSE(group.isContain("d"));
}

}  // namespace
