#include "sdk/core/promo/more_game_ob.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using rodove::sdk::MoreGameOb;

TEST(MoreGameObTest, TheTextFormRoundTrips) {
  MoreGameOb game{.gameName = "Tower",
                  .icon = "https://cdn.example/t.png",
                  .gameId = "g7",
                  .playOnClient = 1,
                  .isStatic = 0,
                  .playAbleAds = "https://cdn.example/p.html",
                  .linkStore = ""};
  EXPECT_EQ(game.toString(),
            "name:Tower,icon:https://cdn.example/t.png,gid:g7,play:1,stic:0,"
            "ads:https://cdn.example/p.html");
  game.linkStore = "https://store.example/t";
  const std::optional<MoreGameOb> back = MoreGameOb::fromString(game.toString());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->gameName, "Tower");
  EXPECT_EQ(back->icon, "https://cdn.example/t.png");
  EXPECT_EQ(back->gameId, "g7");
  EXPECT_EQ(back->playOnClient, 1);
  EXPECT_EQ(back->isStatic, 0);
  EXPECT_EQ(back->playAbleAds, "https://cdn.example/p.html");
  EXPECT_EQ(back->linkStore, "https://store.example/t");
}

TEST(MoreGameObTest, ShortTextsFewPartsAndBadNumbersAreRefused) {
  struct Case {
    const char* text;
    bool parses;
  };
  for (const Case& c :
       {Case{"", false}, Case{"name:abcde", false}, Case{"name:a,icon:b,gid:c,play:0", false},
        Case{"name:a,icon:b,gid:c,play:0,stic:1", true},
        Case{"name:a,icon:b,gid:c,play:0,stic:1,what:9", true},
        Case{"name:a,icon:b,gid:c,play:x,stic:1", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MoreGameOb::fromString(c.text).has_value(), c.parses);
  }
}

}  // namespace
