/*
 * Checks how attribution text maps to a MediaSourceType: the match is made at the end of the text,
 * and text that ends with no known source gives UnKnown.
 */
#include "sdk/core/analytics/media_source_type.hpp"

#include <gtest/gtest.h>

namespace {

using rodove::sdk::mediaSourceFromText;
using rodove::sdk::MediaSourceType;

TEST(MediaSourceTypeTest, TheFirstSourceTheTextEndsWithWins) {
  struct Case {
    const char* text;
    MediaSourceType expected;
  };
  // some_network_ironsource_int matches because ironsource_int stands at its end. ironsource_int_x
  // holds the same name with more behind it, so it falls to UnKnown, as does the empty text.
  for (const Case& c : {
           Case{"googleadwords_int", MediaSourceType::googleadwords_int},
           Case{"mintegral_int", MediaSourceType::mintegral_int},
           Case{"applovin_int", MediaSourceType::applovin_int},
           Case{"Facebook Ads", MediaSourceType::Facebook_Ads},
           Case{"engineads_int", MediaSourceType::engineads_int},
           Case{"af_cross_promotion", MediaSourceType::af_cross_promotion},
           Case{"ironsource_int", MediaSourceType::ironsource_int},
           Case{"some_network_ironsource_int", MediaSourceType::ironsource_int},
           Case{"bytedanceglobal_int", MediaSourceType::bytedanceglobal_int},
           Case{"restricted", MediaSourceType::restricted},
           Case{"Apple Search Ads", MediaSourceType::Apple_Search_Ads},
           Case{"organic", MediaSourceType::UnKnown},
           Case{"ironsource_int_x", MediaSourceType::UnKnown},
           Case{"", MediaSourceType::UnKnown},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(mediaSourceFromText(c.text), c.expected);
  }
}

}  // namespace
