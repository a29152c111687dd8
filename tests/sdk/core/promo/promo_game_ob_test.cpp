#include "sdk/core/promo/promo_game_ob.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using rodove::sdk::PromoGameOb;

TEST(PromoGameObTest, TheIconTextIsKeptAndSplitIntoImages) {
  PromoGameOb game;
  game.setImg("https://cdn.example/a.png,https://cdn.example/b.png");
  EXPECT_EQ(game.getImgs(), "https://cdn.example/a.png,https://cdn.example/b.png");
  EXPECT_EQ(game.listImgs,
            (std::vector<std::string>{"https://cdn.example/a.png", "https://cdn.example/b.png"}));
  EXPECT_EQ(game.getImg(1), "https://cdn.example/b.png");
  EXPECT_EQ(game.getImg(2), "");
  // Set again, the old images go.
  game.setImg("https://cdn.example/c.png");
  EXPECT_EQ(game.listImgs, std::vector<std::string>{"https://cdn.example/c.png"});
}

}  // namespace
