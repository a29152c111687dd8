#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/promo/promo_list.hpp"
#include "tests/sdk/core/promo/promo_fixture.hpp"

namespace {

using rodove::sdk::ImageLoader;
using rodove::sdk::PromoList;
using Packages = std::vector<std::string>;

class PromoPickTest : public testing_support::PromoTest {
 protected:
  std::string promoted() {
    const auto game = hub->getGamePromo();
    return game ? game->pkg : "<none>";
  }
  std::string next() {
    const auto game = hub->nextGamePromo();
    return game ? game->pkg : "<none>";
  }
};

TEST_F(PromoPickTest, TheGameStoredAsNextIsPromotedAndTheOneAfterItComesNext) {
  storeList("ABC");
  setWill('B');
  EXPECT_EQ(promoted(), pkg('B'));
  EXPECT_EQ(will(), pkg('C'));
  // Kept until asked for the next one.
  EXPECT_EQ(promoted(), pkg('B'));
  EXPECT_EQ(next(), pkg('C'));
  EXPECT_EQ(will(), pkg('A'));
}

TEST_F(PromoPickTest, AClickOnTheNextGameLeavesTheFirstOneNotClickedAndTheRotationAsItWas) {
  storeList("ABC");
  setWill('B');
  ASSERT_EQ(promoted(), pkg('B'));
  ASSERT_EQ(will(), pkg('C'));
  clicked('C');
  EXPECT_EQ(next(), pkg('A'));
  EXPECT_EQ(will(), pkg('C'));
}

TEST_F(PromoPickTest, WithoutAStoredNextTheFirstGameNotClickedIsPromoted) {
  storeList("ABC");
  clicked('A');
  EXPECT_EQ(promoted(), pkg('B'));
  EXPECT_EQ(will(), pkg('C'));
  clicked('B');
  clicked('C');
  EXPECT_EQ(next(), "<none>");
}

TEST_F(PromoPickTest, AOneGameListPromotesItEveryTimeAndStoresNoNext) {
  storeList("A");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(next(), pkg('A'));
  EXPECT_FALSE(prefs().HasKey("mem_game_will_promo"));
}

TEST_F(PromoPickTest, NoListOrABrokenOneIsNoPromotion) {
  const std::vector<std::string> texts = {"", "{\"games\"}", "[1, 2, 3, 4, 5, 6]",
                                          R"({"games": 12345})", R"({"other": []})"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    prefs().setString("cf_game_promo", text);
    EXPECT_EQ(next(), "<none>");
    EXPECT_TRUE(hub->getListGamePromo(3).empty());
    EXPECT_FALSE(hub->getGameHasIcon());
  }
}

TEST_F(PromoPickTest, AnEntryOfAnotherShapeIsLeftOutAndNullTextsAreEmpty) {
  prefs().setString(
      "cf_game_promo",
      R"({"games":[7,{"name":"N","pkg":null,"appid":"","icon":"","link":"","des":""},)"
      R"({"name":"N","pkg":"com.zelko.n","appid":3,"icon":"","link":"","des":""},)"
      R"({"name":"N","pkg":"com.zelko.m","icon":"","link":"","des":""},)"
      R"({"name":null,"pkg":"com.zelko.ok","appid":null,"icon":null,"link":null,"des":null}]})");
  const auto games = PromoList::stored();
  ASSERT_TRUE(games);
  ASSERT_EQ(packages(*games), Packages{"com.zelko.ok"});
  EXPECT_EQ((*games)[0].name, "");
  EXPECT_EQ((*games)[0].getImg(0), "");
}

TEST_F(PromoPickTest, AClickMatchesWholePackageNamesOnly) {
  struct Case {
    const char* clicks;
    const char* pkg;
    bool clicked;
  };
  const Case cases[] = {
      {";com.a.game,100", "com.a.game", true},
      {";com.a.game,100", "com.a.game2", false},
      {";com.a.game2,100", "com.a.game", false},
      {";com.b,5;com.a.game,100", "com.a.game", true},
      {"com.a.game,100", "com.a.game", true},
      {";xcom.a.game,100", "com.a.game", false},
      {";com.a.game,100", "", false},
      {"", "com.a.game", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clicks) + " / " + c.pkg);
    EXPECT_EQ(PromoList::isClicked(c.clicks, c.pkg), c.clicked);
  }
  // So a click on a game whose name begins another's leaves that one promoted.
  prefs().setString(
      "cf_game_promo",
      R"({"games":[)" + gameJson('a') + "," +
          gameJson('a').replace(gameJson('a').find("com.zelko.a"), 11, "com.zelko.a2") + "]}");
  prefs().setString("mem_game_promo_click", ";com.zelko.a,1");
  EXPECT_EQ(promoted(), "com.zelko.a2");
}

TEST_F(PromoPickTest, ARowStartsWhereTheLastStoppedAndClickedGamesOnlyFillIt) {
  storeList("ABCD");
  prefs().setInt("mem_idx_promo_ed", 3);
  clicked('B');
  EXPECT_EQ(packages(hub->getListGamePromo(3)), (Packages{pkg('D'), pkg('A'), pkg('C')}));
  EXPECT_EQ(prefs().getInt("mem_idx_promo_ed", -1), 3);
  // Every game walked and still one short: the clicked one fills it.
  prefs().setInt("mem_idx_promo_ed", 9);
  EXPECT_EQ(packages(hub->getListGamePromo(4)), (Packages{pkg('A'), pkg('C'), pkg('D'), pkg('B')}));
  EXPECT_EQ(prefs().getInt("mem_idx_promo_ed", -1), 4);
}

TEST_F(PromoPickTest, AGameWithACachedIconIsOneNotClickedFirst) {
  storeList("ABC");
  EXPECT_FALSE(hub->getGameHasIcon());
  cacheIcon('A');
  cacheIcon('C');
  EXPECT_EQ(hub->getGameHasIcon()->pkg, pkg('A'));
  clicked('A');
  EXPECT_EQ(hub->getGameHasIcon()->pkg, pkg('C'));
  clicked('C');
  EXPECT_EQ(hub->getGameHasIcon()->pkg, pkg('A'));
}

TEST_F(PromoPickTest, IconsAreFetchedAheadOnlyWhenNotCached) {
  auto& fake = engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
  ImageLoader::CreateInScene(scene());
  storeList("ABC");
  cacheIcon('C');
  setWill('B');
  ASSERT_EQ(promoted(), pkg('B'));
  // From B on, five steps round the list: B, C, A, B, C; C is in the cache.
  stepFrames(10);
  std::vector<std::string> asked;
  for (const auto& request : fake.requests()) asked.push_back(request.url);
  EXPECT_EQ(asked, (Packages{icon('B'), icon('A'), icon('B')}));
}

TEST_F(PromoPickTest, EachIconIsDownloadedOnceAndThenServedFromTheCache) {
  auto& fake = engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
  fake.answer("https://cdn.test/", 200,
              std::string(std::begin(testing_support::kTwoPixelPng),
                          std::end(testing_support::kTwoPixelPng)));
  ImageLoader::CreateInScene(scene());
  storeList("ABC");
  // A, B, C, A, B: the second A and B find the first ones' files.
  ASSERT_EQ(promoted(), pkg('A'));
  stepFrames(12);
  ASSERT_EQ(fake.requests().size(), 3u);
  EXPECT_TRUE(PromoList::iconCached(*hub->gamePromoCurr));
  // The next run asks for none.
  restartEngine();
  auto& next = engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
  ImageLoader::CreateInScene(scene());
  ASSERT_TRUE(scene().create("DUViviriv").add<rodove::sdk::DUViviriv>().getGamePromo());
  stepFrames(4);
  EXPECT_TRUE(next.requests().empty());
}

}  // namespace
