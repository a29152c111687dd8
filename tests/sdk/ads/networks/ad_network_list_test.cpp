#include "sdk/ads/networks/ad_network_list.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace {

using rodove::sdk::AdNetworkEntry;
using rodove::sdk::adNetworkList;
using rodove::sdk::adNetworkOf;
using rodove::sdk::AdsHelper;

TEST(AdNetworkListTest, EachNetworkOnceInTheRegistryOrderWithAFieldOfItsOwn) {
  std::vector<int> types;
  std::vector<rodove::sdk::AdsBase * AdsHelper::*> slots;
  for (const AdNetworkEntry& entry : adNetworkList()) {
    types.push_back(entry.type);
    for (auto seen : slots) EXPECT_NE(seen, entry.slot) << entry.type;
    slots.push_back(entry.slot);
    EXPECT_EQ(adNetworkOf(entry.type), &entry);
  }
  EXPECT_EQ(types, (std::vector<int>{0, 10, 1, 2, 3, 6, 11, 7, 8, 9, 12}));
  EXPECT_EQ(adNetworkOf(AdsHelper::kAdmob)->slot, &AdsHelper::adsAdmobMy);
  EXPECT_EQ(adNetworkOf(AdsHelper::kIron)->slot, &AdsHelper::adsIron);
  // The legacy and low AdMob adapters of the facade are never registered.
  for (int unknown : {4, 5, 13, -1}) {
    SCOPED_TRACE(unknown);
    EXPECT_EQ(adNetworkOf(unknown), nullptr);
  }
}

}  // namespace
