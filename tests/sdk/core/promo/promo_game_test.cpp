#include "sdk/core/promo/promo_game.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "platform/appsflyer/attribution_service.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/promo/promo_tile.hpp"
#include "tests/sdk/core/promo/promo_fixture.hpp"
#include "tests/support/tiny_png.hpp"

namespace {

using platform::appsflyer::AttributionService;
using platform::appsflyer::CrossPromotion;
using rodove::sdk::PromoGame;
using rodove::sdk::PromoGameOb;

std::string png() {
  return std::string(std::begin(testing_support::kTwoPixelPng),
                     std::end(testing_support::kTwoPixelPng));
}

class PromoGameTest : public testing_support::PromoTest {
 protected:
  void SetUp() override {
    PromoTest::SetUp();
    fake = &engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
    fake->answer("https://cdn.test/", 200, png());
    rodove::sdk::ImageLoader::CreateInScene(scene());
    tile = rodove::sdk::PromoTile::build(scene(), scene().create("Holder").transform());
    ASSERT_NE(tile, nullptr);
  }

  // A game with `pictures` pictures under https://cdn.test/.
  static PromoGameOb game(int pictures) {
    PromoGameOb g;
    g.name = "Tower";
    g.pkg = "com.zelko.tower";
    g.appid = "id7";
    std::string icons;
    for (int i = 0; i < pictures; ++i) {
      icons += (i ? "," : "") + std::string("https://cdn.test/t") + std::to_string(i) + ".png";
    }
    g.setImg(icons);
    return g;
  }
  // Which picture the tile shows: its slot in ListTT, or -1.
  int slideShown() const {
    for (std::size_t i = 0; i < tile->gameOb->ListTT.size(); ++i) {
      if (tile->gameOb->ListTT[i] && tile->uiImg->sprite == tile->gameOb->ListTT[i]->image) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
  static std::size_t impressions() {
    std::size_t count = 0;
    for (const CrossPromotion& call : AttributionService::crossPromotions()) {
      if (call.kind == CrossPromotion::Kind::Impression) ++count;
    }
    return count;
  }
  // Lets the loader fetch one picture after another.
  void fetchAll() { stepFrames(12); }

  engine::FakeHttpTransport* fake = nullptr;
  PromoGame* tile = nullptr;
};

TEST_F(PromoGameTest, ThePlaceholderShowsUntilTheFirstPictureArrives) {
  ASSERT_NE(tile->spDefault, nullptr);
  tile->intitGame(game(1));
  tile->gameObject().setActive(true);
  tile->show();
  EXPECT_EQ(tile->uiImg->sprite, tile->spDefault->image);
  EXPECT_FALSE(tile->isLoadOk);
  fetchAll();
  EXPECT_TRUE(tile->isLoadOk);
  EXPECT_EQ(slideShown(), 0);
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].url, "https://cdn.test/t0.png");
  // One picture: no slideshow.
  EXPECT_FALSE(tile->isani);
}

TEST_F(PromoGameTest, AFailedFirstPictureLeavesThePlaceholder) {
  fake->fail("https://cdn.test/", "refused");
  tile->intitGame(game(2));
  tile->gameObject().setActive(true);
  tile->show();
  fetchAll();
  EXPECT_FALSE(tile->isLoadOk);
  EXPECT_EQ(tile->uiImg->sprite, tile->spDefault->image);
}

TEST_F(PromoGameTest, TheSlidesTurnEveryThirdOfASecondAndRestOnTheFirst) {
  tile->intitGame(game(3));
  tile->show();
  fetchAll();
  ASSERT_TRUE(tile->isani);
  ASSERT_EQ(slideShown(), 0);
  struct Step {
    double seconds;
    int slide;
  };
  // From the start: 0 for 0.3 s, 1, 2, then 0 again for 3.5 s and 0.3 s more.
  const Step steps[] = {{0.31, 1}, {0.3, 2}, {0.3, 0}, {3.4, 0}, {0.2, 0}, {0.3, 1}};
  for (const Step& s : steps) {
    run(s.seconds);
    EXPECT_EQ(slideShown(), s.slide) << "after " << s.seconds;
  }
}

TEST_F(PromoGameTest, AFailedSlideKeepsTheSlideshowOff) {
  fake->fail("https://cdn.test/t2", "not found");
  tile->intitGame(game(3));
  tile->show();
  fetchAll();
  EXPECT_TRUE(tile->isLoadOk);
  EXPECT_FALSE(tile->isani);
  EXPECT_EQ(tile->gameOb->ListTT.at(2), nullptr);
  run(1.0);
  EXPECT_EQ(slideShown(), 0);
}

TEST_F(PromoGameTest, HidingEndsTheSlideshowAndShowingStartsItAgainWithAnImpression) {
  tile->intitGame(game(2));
  tile->show();
  fetchAll();
  ASSERT_TRUE(tile->isani);
  // Shown by its first picture, before the slides came.
  EXPECT_EQ(impressions(), 1u);
  run(0.31);
  ASSERT_EQ(slideShown(), 1);

  tile->gameObject().setActive(false);
  EXPECT_FALSE(tile->isani);
  run(1.0);
  EXPECT_EQ(slideShown(), 1);
  tile->gameObject().setActive(true);
  EXPECT_TRUE(tile->isani);
  EXPECT_EQ(impressions(), 2u);
  const auto calls = AttributionService::crossPromotions();
  EXPECT_EQ(calls.back().appId, "id7");
  EXPECT_EQ(calls.back().campaign, "cross_promo_campaign");
  step();
  EXPECT_EQ(slideShown(), 0);
  run(0.31);
  EXPECT_EQ(slideShown(), 1);
}

TEST_F(PromoGameTest, AnotherGameDropsTheSlidesOfTheFirstAndTheClickTakesTheNewOne) {
  tile->intitGame(game(2));
  tile->show();
  fetchAll();
  ASSERT_TRUE(tile->isani);
  PromoGameOb other = game(1);
  other.name = "Moon";
  other.pkg = "com.zelko.moon";
  tile->intitGame(other);
  EXPECT_FALSE(tile->isani);
  EXPECT_TRUE(tile->gameOb->ListTT.empty());
  run(1.0);
  tile->uiBt->click();
  EXPECT_NE(prefs().getString("mem_game_promo_click", "").find(";com.zelko.moon,"),
            std::string::npos);
  EXPECT_EQ(prefs().getString("mem_game_promo_click", "").find("tower"), std::string::npos);
}

}  // namespace
