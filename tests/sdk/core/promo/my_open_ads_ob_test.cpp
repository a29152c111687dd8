#include "sdk/core/promo/my_open_ads_ob.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::MyOpenAdsOb;

class MyOpenAdsObTest : public testing_support::EngineTest {};

TEST_F(MyOpenAdsObTest, TheTextFormRoundTripsWithAndWithoutAGameId) {
  struct Case {
    int id;
    const char* link;
    const char* gameId;
    const char* text;
  };
  const Case cases[] = {
      {7, "https://cdn.test/ad7.png", "com.zelko.tower",
       "id:7,link:https://cdn.test/ad7.png,gid:com.zelko.tower"},
      {8, "https://cdn.test/ad8.png", "", "id:8,link:https://cdn.test/ad8.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MyOpenAdsOb ad;
    ad.idOb = c.id;
    ad.linkAds = c.link;
    ad.gameId = c.gameId;
    EXPECT_EQ(ad.toString(), c.text);
    const auto read = MyOpenAdsOb::fromString(c.text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->idOb, c.id);
    EXPECT_EQ(read->linkAds, c.link);
    EXPECT_EQ(read->gameId, c.gameId);
  }
  EXPECT_EQ(MyOpenAdsOb::fromString("gid:x,id:3,size:9")->idOb, 3);
}

TEST_F(MyOpenAdsObTest, ATextWithoutANumberForItsIdIsRefused) {
  for (const char* text : {"", "link:https://cdn.test/a.png", "id:seven,link:x", "id:,gid:y"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(MyOpenAdsOb::fromString(text));
  }
}

}  // namespace
