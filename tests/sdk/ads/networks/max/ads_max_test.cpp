#include "sdk/ads/networks/max/ads_max.hpp"

#include <gtest/gtest.h>

#include "sdk/ads/networks/videonet/ads_video_net.hpp"

namespace {

using rodove::sdk::AdsMax;

TEST(AdsMaxTest, AMediatedNetworksTypeIsTheFirstNameItHolds) {
  struct Case {
    std::string name;
    int type;
  };
  const Case cases[] = {
      {"", 6},
      {"Google AdMob and IronSource", 0},
      {"Google Ad Manager", 43},
      {"Facebook Audience", 1},
      {std::string(rodove::sdk::AdsVideoNet::kNetworkName) + " Ads", 2},
      {"Fyber", 42},
      {"InMobis", 44},
      {"IronSource", 3},
      {"Pangle", 47},
      {"Tapjoy Mintegral", 45},
      {"Unknown Network", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AdsMax::getAdsType(c.name), c.type);
  }
}

}  // namespace
