#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/sdk/core/config/remote_config_fixture.hpp"

namespace {

using rodove::sdk::GameHelper;
using rodove::sdk::PrefsBase;
using rodove::sdk::SDKManager;

class MoreGamesTest : public testing_support::SdkRemoteConfigTest {
 protected:
  static std::string text(const char* key) {
    return PrefsBase::Instance().getString(key, "<none>");
  }
};

constexpr const char* kList =
    R"({"id": 3, "btMore": "https://cdn.example/more.png",
        "games": [{"name": "Tower", "icon": "https://cdn.example/t.png", "gameId": "g7",
                   "playAbleAds": "https://cdn.example/p.html", "isStatic": 1,
                   "linkStore": "https://store.example/t"}]})";

TEST_F(MoreGamesTest, AHigherIdReplacesSavesAndDownloadsTheList) {
  engine::Log::clear();
  ASSERT_TRUE(parse({{"cf_more_game_android", kList}}));
  ASSERT_EQ(SDKManager::Instance()->listMoreGame.size(), 1u);
  EXPECT_EQ(SDKManager::Instance()->listMoreGame[0].gameName, "Tower");
  EXPECT_EQ(SDKManager::Instance()->listMoreGame[0].isStatic, 1);
  EXPECT_EQ(SDKManager::Instance()->listMoreGame[0].playOnClient, 0);
  EXPECT_EQ(text("my_more_game_data_mem"),
            "name:Tower,icon:https://cdn.example/t.png,gid:g7,play:0,stic:1,"
            "ads:https://cdn.example/p.html,link:https://store.example/t");
  EXPECT_EQ(text("my_more_game_btmore_mem"), "https://cdn.example/more.png");
  EXPECT_EQ(PrefsBase::Instance().getInt("my_more_game_id_mem", 0), 3);
  EXPECT_EQ(engine::Log::count("mysdk: parserMoregame idcf=3, idmem=0"), 1u);
  EXPECT_EQ(engine::Log::count("mysdk: Sdkmanager downMoreGame"), 1u);

  // The same id again changes nothing.
  const std::string saved = text("my_more_game_data_mem");
  nextRun();
  PrefsBase::Instance().setString("my_more_game_btmore_mem", "kept");
  ASSERT_TRUE(parse({{"cf_more_game_android", R"({"id": 3, "btMore": "other", "games": []})"}}));
  EXPECT_EQ(text("my_more_game_data_mem"), saved);
  EXPECT_EQ(text("my_more_game_btmore_mem"), "kept");
}

TEST_F(MoreGamesTest, WithoutGamesOnlyTheIdIsStored) {
  ASSERT_TRUE(parse({{"cf_more_game_android", kList}}));
  nextRun();
  ASSERT_TRUE(parse({{"cf_more_game_android", R"({"id": 4})"}}));
  EXPECT_TRUE(SDKManager::Instance()->listMoreGame.empty());
  EXPECT_EQ(PrefsBase::Instance().getInt("my_more_game_id_mem", 0), 4);
  EXPECT_NE(text("my_more_game_data_mem").find("Tower"), std::string::npos);
}

TEST_F(MoreGamesTest, AListWithoutIdOrAGameWithoutAMemberEndsTheParse) {
  for (const char* list : {R"({"games": []})", R"({"id": 5, "games": [{"name": "Tower"}]})",
                           R"({"id": 5, "games": ["Tower"]})", R"({"id": "five"})", "[3]"}) {
    SCOPED_TRACE(list);
    nextRun();
    engine::Log::clear();
    ASSERT_TRUE(parse({{"cf_more_game_android", list}, {"cf_lv_checkcon", "7"}}));
    EXPECT_EQ(engine::Log::count("mysdk: ex="), 1u);
    EXPECT_EQ(PrefsBase::Instance().getInt("my_more_game_id_mem", 0), 0);
    EXPECT_FALSE(PrefsBase::Instance().HasKey("cf_lv_checkcon"));
    EXPECT_EQ(configRaised, 0);
  }
}

}  // namespace
