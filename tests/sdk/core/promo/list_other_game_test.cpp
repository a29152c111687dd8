#include "sdk/core/promo/list_other_game.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/promo/promo_game.hpp"
#include "tests/sdk/core/promo/promo_fixture.hpp"

namespace {

using rodove::sdk::ListOtherGame;
using rodove::sdk::PromoGame;
using Packages = std::vector<std::string>;

class ListOtherGameTest : public testing_support::PromoTest {
 protected:
  void SetUp() override {
    PromoTest::SetUp();
    engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
    rodove::sdk::ImageLoader::CreateInScene(scene());
    holder = &scene().create("Menu", nullptr, false);
    row = ListOtherGame::CreateIn(scene(), holder->transform());
    ASSERT_NE(row, nullptr);
  }
  void show() {
    holder->setActive(true);
    step();
  }
  void reshow() {
    holder->setActive(false);
    show();
  }
  // The games of the tiles shown, in order.
  Packages tiles() const {
    Packages shown;
    for (const PromoGame* tile : row->listGames) {
      if (tile->gameObject().activeSelf() && tile->gameOb) shown.push_back(tile->gameOb->pkg);
    }
    return shown;
  }

  engine::GameObject* holder = nullptr;
  ListOtherGame* row = nullptr;
};

TEST_F(ListOtherGameTest, TheTemplateAndItsCopiesHaveTheirFrameAnchoredAndThePlaceholder) {
  ASSERT_EQ(row->listGames.size(), 3u);
  EXPECT_EQ(row->obPref, row->listGames[0]);
  ASSERT_NE(row->spGameDef, nullptr);
  for (const PromoGame* tile : row->listGames) {
    EXPECT_EQ(tile->transform().parent(), row->obPref->transform().parent());
    const auto* frame = tile->transform().child(0)->gameObject().get<engine::UiRect>();
    EXPECT_FLOAT_EQ(frame->anchorLow.x, 0.06875f);
    EXPECT_FLOAT_EQ(frame->anchorLow.y, 0.09375001f);
    EXPECT_FLOAT_EQ(frame->anchorHigh.x, 0.9312501f);
    EXPECT_FLOAT_EQ(frame->anchorHigh.y, 0.9312501f);
    EXPECT_EQ(frame->size, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(frame->offset(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(tile->uiImg->sprite, row->spGameDef->image);
  }
}

TEST_F(ListOtherGameTest, WithNothingToPromoteTheRowIsHidden) {
  show();
  EXPECT_TRUE(row->isStart);
  EXPECT_FALSE(row->obList->activeSelf());
}

TEST_F(ListOtherGameTest, EachShowingTakesTheNextGamesAndHidesTilesWithoutOne) {
  storeList("ABCD");
  show();
  ASSERT_TRUE(row->obList->activeSelf());
  EXPECT_EQ(tiles(), (Packages{pkg('A'), pkg('B'), pkg('C')}));
  reshow();
  EXPECT_EQ(tiles(), (Packages{pkg('D'), pkg('A'), pkg('B')}));

  storeList("AB");
  prefs().setInt("mem_idx_promo_ed", 0);
  reshow();
  EXPECT_EQ(tiles(), (Packages{pkg('A'), pkg('B')}));
  EXPECT_FALSE(row->listGames[2]->gameObject().activeSelf());

  prefs().setString("cf_game_promo", "");
  reshow();
  EXPECT_FALSE(row->obList->activeSelf());
}

}  // namespace
