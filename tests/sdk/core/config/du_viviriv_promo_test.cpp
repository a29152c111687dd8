#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/json/json_decoder.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/core/config/remote_config_fixture.hpp"

namespace {

using rodove::sdk::DUViviriv;
using rodove::sdk::PrefsBase;
using rodove::sdk::PromoGameOb;

class PromoListTest : public testing_support::RemoteConfigTest {
 protected:
  // Parses the promotion object on a hub that was promoting a game.
  bool parsePromo(const std::string& promo) {
    serve(Values{{"cf_game_promo_android", promo}});
    DUViviriv& hub = createHub();
    PromoGameOb promoted;
    promoted.name = "Promoted";
    hub.gamePromoCurr = promoted;
    return stepUntil([] { return DUViviriv::isFetchConfig == 1; });
  }
  static bool promoting() { return DUViviriv::Instance()->gamePromoCurr.has_value(); }
  // The name of the game being promoted: "Promoted" while the one from before the parse is kept.
  static std::string promotedName() {
    const auto& current = DUViviriv::Instance()->gamePromoCurr;
    return current ? current->name : "<none>";
  }
  static std::string stored() { return PrefsBase::Instance().getString("cf_game_promo", "<none>"); }
};

constexpr const char* kOneGame =
    R"({"games": [{"name": "Tower", "pkg": "com.zelko.tower", "appid": "id7",
                   "icon": "https://cdn.example/t1.png,https://cdn.example/t2.png",
                   "link": "", "des": "Climb"}]})";

TEST_F(PromoListTest, ANewListIsStoredCompactInItsMemberOrder) {
  ASSERT_TRUE(parsePromo(kOneGame));
  EXPECT_EQ(stored(), R"({"games":[{"name":"Tower","pkg":"com.zelko.tower","appid":"id7",)"
                      R"("icon":"https://cdn.example/t1.png,https://cdn.example/t2.png","link":"",)"
                      R"("des":"Climb"}]})");
  // The new list picks its own game.
  EXPECT_EQ(promotedName(), "Tower");
  EXPECT_EQ(configRaised, 1);
}

TEST_F(PromoListTest, AQuoteAndABackslashStayInsideTheirValue) {
  const std::string promo =
      R"({"games": [{"name": "Say \"hi\" \\ now", "pkg": "com.zelko.q", "appid": "a\\b",
                     "icon": "https://cdn.example/q.png", "link": null,
                     "des": "\",\"pkg\":\"injected"}]})";
  ASSERT_TRUE(parsePromo(promo));
  const MyJson::JsonValue list = MyJson::JsonDecoder::DecodeText(stored());
  const MyJson::JsonValue* games = list.find("games");
  ASSERT_NE(games, nullptr);
  ASSERT_EQ(games->size(), 1u);
  const MyJson::JsonValue& game = (*games)[0];
  EXPECT_EQ(game.find("name")->asString(), R"(Say "hi" \ now)");
  EXPECT_EQ(game.find("pkg")->asString(), "com.zelko.q");
  EXPECT_EQ(game.find("appid")->asString(), R"(a\b)");
  EXPECT_EQ(game.find("link")->asString(), "");
  EXPECT_EQ(game.find("des")->asString(), R"(","pkg":"injected)");

  // Read back as the old list, the same game is known: nothing is written again.
  const std::string first = stored();
  restart();
  PrefsBase::Instance().setString("mem_game_will_promo", "com.zelko.q");
  ASSERT_TRUE(parsePromo(promo));
  EXPECT_EQ(stored(), first);
  EXPECT_TRUE(promoting());
  EXPECT_EQ(PrefsBase::Instance().getString("mem_game_will_promo", ""), "com.zelko.q");
}

TEST_F(PromoListTest, KnownGamesWithNewDetailsAreNoChangeButANewGameIs) {
  ASSERT_TRUE(parsePromo(kOneGame));
  const std::string first = stored();
  restart();
  ASSERT_TRUE(parsePromo(
      R"({"games": [{"name": "Tower 2", "pkg": "com.zelko.tower", "appid": "id7",
                     "icon": "https://cdn.example/new.png", "link": "", "des": "New"}]})"));
  EXPECT_EQ(stored(), first);
  EXPECT_TRUE(promoting());

  restart();
  ASSERT_TRUE(parsePromo(
      R"({"games": [{"name": "Tower", "pkg": "com.zelko.tower", "appid": "id7", "icon": "i",
                     "link": "", "des": ""},
                    {"name": "Moon", "pkg": "com.zelko.moon", "appid": "id8", "icon": "m",
                     "link": "", "des": ""}]})"));
  EXPECT_NE(stored().find("com.zelko.moon"), std::string::npos);
  EXPECT_EQ(promotedName(), "Tower");
  EXPECT_EQ(PrefsBase::Instance().getString("mem_game_will_promo", ""), "com.zelko.moon");
}

TEST_F(PromoListTest, AHigherVersionEmptiesTheListAndTheNextChoiceEvenForTheSameGames) {
  ASSERT_TRUE(parsePromo(kOneGame));
  PrefsBase::Instance().setString("mem_game_will_promo", "com.zelko.tower");
  restart();
  ASSERT_TRUE(parsePromo(
      R"({"ver": 2, "games": [{"name": "Tower", "pkg": "com.zelko.tower", "appid": "id7",
                              "icon": "https://cdn.example/v2.png", "link": "", "des": ""}]})"));
  EXPECT_EQ(PrefsBase::Instance().getInt("mem_ver_gamepromo", 0), 2);
  EXPECT_EQ(PrefsBase::Instance().getString("mem_game_will_promo", "<none>"), "");
  EXPECT_NE(stored().find("v2.png"), std::string::npos);
  EXPECT_EQ(promotedName(), "Tower");
  EXPECT_EQ(DUViviriv::Instance()->gamePromoCurr->getImg(0), "https://cdn.example/v2.png");

  // The same version again is no raise.
  restart();
  ASSERT_TRUE(parsePromo(
      R"({"ver": 2, "games": [{"name": "Tower", "pkg": "com.zelko.tower", "appid": "id7",
                              "icon": "https://cdn.example/v3.png", "link": "", "des": ""}]})"));
  EXPECT_NE(stored().find("v2.png"), std::string::npos);
}

TEST_F(PromoListTest, AGameWithoutOneOfItsMembersEndsTheParse) {
  constexpr const char* kMembers[] = {"name", "pkg", "appid", "icon", "link", "des"};
  for (const char* missing : kMembers) {
    SCOPED_TRACE(missing);
    restart();
    std::string game;
    for (const char* member : kMembers) {
      if (member == missing) continue;
      game += std::string(game.empty() ? "{" : ", ") + "\"" + member + "\": \"v\"";
    }
    game += "}";
    engine::Log::clear();
    ASSERT_TRUE(parsePromo(R"({"games": [)" + game + "]}"));
    EXPECT_EQ(engine::Log::count("mysdk: ex="), 1u);
    EXPECT_EQ(configRaised, 0);
    EXPECT_EQ(stored(), "<none>");
  }
}

}  // namespace
