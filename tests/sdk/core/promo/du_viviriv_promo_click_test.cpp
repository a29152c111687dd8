#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/android/helper_library.hpp"
#include "platform/appsflyer/attribution_service.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/core/promo/promo_fixture.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::DUViviriv;
using rodove::sdk::GameHelper;
using rodove::sdk::PrefsBase;

constexpr std::int64_t kDayMs = 86400000;

class PromoClickTest : public testing_support::EngineTest {
 protected:
  // The clicks as the hub finds them when it is created.
  std::string afterStart(const std::string& clicks) {
    PrefsBase::Instance().setString("mem_game_promo_click", clicks);
    scene().create("DUViviriv").add<DUViviriv>();
    return PrefsBase::Instance().getString("mem_game_promo_click", "<none>");
  }
};

TEST_F(PromoClickTest, ClicksOlderThanADayAreDroppedWhenTheHubIsCreated) {
  const std::int64_t now = GameHelper::CurrentTimeMilisReal();
  const std::string fresh = "com.zelko.a," + std::to_string(now - kDayMs);
  const std::string old = "com.zelko.b," + std::to_string(now - kDayMs - 1);
  const std::string recent = "com.zelko.c," + std::to_string(now - 1000);
  EXPECT_EQ(afterStart(";" + fresh + ";" + old + ";" + recent), fresh + ";" + recent);
}

TEST_F(PromoClickTest, WithoutAnExpiredClickNothingIsWritten) {
  const std::int64_t now = GameHelper::CurrentTimeMilisReal();
  // Entries of another shape go only along with an expired one.
  const std::string clicks = ";com.zelko.a," + std::to_string(now) + ";broken;x,1,2";
  EXPECT_EQ(afterStart(clicks), clicks);
  restartEngine();
  const std::string old = "com.zelko.b," + std::to_string(now - 2 * kDayMs);
  EXPECT_EQ(afterStart(clicks + ";" + old), "com.zelko.a," + std::to_string(now));
}

}  // namespace

namespace {

using platform::android::HelperLibrary;
using platform::appsflyer::AttributionService;
using platform::appsflyer::CrossPromotion;

class PromoGameClickTest : public testing_support::PromoTest {
 protected:
  static rodove::sdk::PromoGameOb game(char letter, const std::string& link = "") {
    rodove::sdk::PromoGameOb g;
    g.name = std::string("Game ") + letter;
    g.pkg = pkg(letter);
    g.appid = std::string("id") + letter;
    g.setImg(icon(letter));
    g.link = link;
    return g;
  }
};

TEST_F(PromoGameClickTest, AClickIsRecordedAttributedAndOpensTheStorePage) {
  storeList("ABC");
  ASSERT_EQ(hub->getGamePromo()->pkg, pkg('A'));
  HelperLibrary::clearCalls();
  hub->onClickPromoGame(game('A'));
  const std::int64_t now = GameHelper::CurrentTimeMilisReal();
  EXPECT_EQ(PrefsBase::Instance().getString("mem_game_promo_click", ""),
            ";com.zelko.A," + std::to_string(now));
  EXPECT_TRUE(engine::Log::contains("analytics: click_promo"));
  const std::vector<CrossPromotion> calls = AttributionService::crossPromotions();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, CrossPromotion::Kind::Click);
  EXPECT_EQ(calls[0].appId, "idA");
  EXPECT_EQ(calls[0].campaign, "cross_promo_campaign");
  EXPECT_EQ(calls[0].parameters,
            (platform::appsflyer::TextMap{{"af_promo_appid", "com.zelko.dunvale"}}));
  EXPECT_EQ(opened(),
            std::vector<std::string>{"android.intent.action.VIEW market://details?id=com.zelko.A"});
  // The game being promoted was clicked: the next one not clicked takes its place.
  EXPECT_EQ(hub->gamePromoCurr->pkg, pkg('B'));
}

TEST_F(PromoGameClickTest, AClickOnAnotherGameKeepsThePromotedOne) {
  storeList("ABC");
  ASSERT_EQ(hub->getGamePromo()->pkg, pkg('A'));
  hub->onClickPromoGame(game('C'));
  EXPECT_EQ(hub->gamePromoCurr->pkg, pkg('A'));
}

TEST_F(PromoGameClickTest, ALinkOpensWhenLongEnoughAndOnlyOnTheWebOrTheStore) {
  struct Case {
    const char* link;
    const char* opened;
  };
  const Case cases[] = {
      {"https://z.t", "android.intent.action.VIEW https://z.t"},
      {"market://details?id=x", "android.intent.action.VIEW market://details?id=x"},
      // Ten characters are no link: the store page opens.
      {"https://z.", "android.intent.action.VIEW market://details?id=com.zelko.A"},
      {"javascript:alert(1)", nullptr},
      {"file:///data/secret", nullptr},
      {"httpx://zelko.test/a", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    HelperLibrary::clearCalls();
    hub->onClickPromoGame(game('A', c.link));
    const std::vector<std::string> expected =
        c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{};
    EXPECT_EQ(opened(), expected);
  }
}

}  // namespace
