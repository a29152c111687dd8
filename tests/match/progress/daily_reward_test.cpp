/*
 * Runs the daily reward popup inside a complete arena scene. Raising GameManager::resetDay makes a
 * gift claimable and opens the popup; claiming pays the tile at currentGift, moves that index on
 * and clears canGetGift. The tests follow coins, skins and tile looks through this cycle,
 * including the days after the last tile and skins the catalogue does not know.
 */
#include "match/progress/daily_reward.hpp"

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/progress/daily_day.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/ui_figure.hpp"
#include "match/ui/ui_manager.hpp"
#include "tests/support/assets_overlay.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::DailyReward;
using Battle::DataManager;

class DailyRewardTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::ArenaScene::Build(scene(), nullptr, Battle::Arena::kDefaultLevel, false);
    // The argument lets the search reach inactive objects, which is needed because the popup
    // starts hidden.
    daily = scene().findFirst<DailyReward>(true);
    ASSERT_NE(daily, nullptr);
    ASSERT_EQ(daily->gifts.size(), 7u);
  }
  bool shown() const { return daily->gameObject().activeSelf(); }
  bool claimShown() const { return daily->claim->gameObject().activeSelf(); }
  void newDay() {
    Battle::GameManager::resetDay.raise();
    step();
  }
  void claim() {
    daily->claim->click();
    step();
  }

  DailyReward* daily = nullptr;
};

TEST_F(DailyRewardTest, FirstDayPaysTheFirstTileOnceAndMarksItClaimed) {
  EXPECT_FALSE(shown());
  EXPECT_FALSE(claimShown());
  newDay();
  ASSERT_TRUE(shown());
  EXPECT_TRUE(claimShown());
  const Battle::DailyDay& first = *daily->gifts[0];
  EXPECT_EQ(first.textDay->text, "DAY 1");
  // The three colours follow the tile's state: 0 for the gift of today, 1 for one still to come
  // and 2 for one already claimed.
  EXPECT_EQ(first.backGround->color(), first.bgSprs[0]);
  EXPECT_EQ(daily->gifts[1]->backGround->color(), daily->gifts[1]->bgSprs[1]);
  // With a reward of 0 the coin comparison after the claim would hold even if nothing were paid.
  ASSERT_GT(first.reward.coin, 0);

  const int before = DataManager::coin();
  claim();
  EXPECT_EQ(DataManager::coin(), before + first.reward.coin);
  EXPECT_EQ(DailyReward::currentGift(), 1);
  EXPECT_EQ(DailyReward::canGetGift(), 0);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(claimShown());
  EXPECT_TRUE(first.checkMark->activeSelf());
  EXPECT_EQ(first.backGround->color(), first.bgSprs[2]);

  // A second claim on the same day (the popup opened again from the menu) pays nothing.
  Battle::PopupManager::Instance()->ShowPopup(Battle::PopupName::DAILYREWARD);
  // Called directly because the claim button is hidden by now; the refusal has to come from
  // OnClaim itself.
  daily->OnClaim();
  EXPECT_EQ(DataManager::coin(), before + first.reward.coin);
  EXPECT_EQ(DailyReward::currentGift(), 1);
}

TEST_F(DailyRewardTest, TheLastDayGivesItsSkinAndThenNoMoreGiftsOpen) {
  const Battle::DailyRewardItem last = daily->gifts[6]->reward;
  ASSERT_FALSE(last.skin.empty());
  // Six gifts count as claimed, which makes index 6, the last of the seven tiles, the next one.
  DailyReward::currentGift(6);
  newDay();
  ASSERT_TRUE(shown());
  EXPECT_FALSE(daily->gifts[6]->textCoin->gameObject().activeSelf());
  EXPECT_TRUE(daily->gifts[6]->skeletonAnimation->gameObject().activeSelf());
  claim();
  EXPECT_TRUE(DataManager::Instance()->userData.ContainsSkin(last.skin));
  EXPECT_EQ(DataManager::currentSkin(), last.skin);
  EXPECT_EQ(DailyReward::currentGift(), 7);

  // The launch after the last tile: claimable, but nothing opens and no claim is offered.
  newDay();
  // The new day still sets the flag, but index 7 lies past the seven tiles, so both opening and
  // claiming have to check the index and not just the flag.
  EXPECT_EQ(DailyReward::canGetGift(), 1);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(claimShown());
  const int before = DataManager::coin();
  daily->OnClaim();
  EXPECT_EQ(DataManager::coin(), before);
  EXPECT_EQ(DailyReward::currentGift(), 7);
}

TEST_F(DailyRewardTest, ASkinMissingFromTheCatalogueIsSkippedAndTheDayStillPasses) {
  // Swapped in after the tiles were built, so the unknown name is met only when claiming. The 50
  // coins are still paid, the worn skin stays and the index moves on.
  daily->gifts[0]->reward = {50, "NoSuchSkin"};
  newDay();
  const int before = DataManager::coin();
  const std::string skin = DataManager::currentSkin();
  claim();
  EXPECT_EQ(DataManager::coin(), before + 50);
  EXPECT_EQ(DataManager::currentSkin(), skin);
  EXPECT_EQ(DailyReward::currentGift(), 1);
  EXPECT_TRUE(engine::Log::contains("NoSuchSkin"));
}

TEST_F(DailyRewardTest, ATileNamingASkinNotInTheCatalogueIsShownAndPaidAsCoins) {
  testing_support::AssetsOverlay assets;
  assets.replace(DailyReward::kContent,
                 R"({"days": [{"coin": 70, "skin": "NoSuchSkin"}, {"coin": 300}]})");
  // SetUp has already built an arena from the normal content, so the engine is restarted and the
  // scene built again from the replaced file. The old daily pointer belongs to the earlier scene
  // and is looked up anew.
  restartEngine();
  engine::Resources::setAssetsDir(assets.dir());
  // Cleared so that the counts of "NoSuchSkin" cover only this build and the claim after it.
  engine::Log::clear();
  Battle::ArenaScene::Build(scene(), nullptr, Battle::Arena::kDefaultLevel, false);
  daily = scene().findFirst<DailyReward>(true);
  ASSERT_NE(daily, nullptr);
  ASSERT_EQ(daily->gifts.size(), 2u);
  EXPECT_EQ(engine::Log::count("NoSuchSkin"), 1u);
  newDay();
  ASSERT_TRUE(shown());
  const Battle::DailyDay& first = *daily->gifts[0];
  EXPECT_TRUE(first.reward.skin.empty());
  EXPECT_TRUE(first.textCoin->gameObject().activeSelf());
  EXPECT_EQ(first.textCoin->text, "+ 70");
  EXPECT_FALSE(first.skeletonAnimation->gameObject().activeSelf());
  const int before = DataManager::coin();
  const std::string skin = DataManager::currentSkin();
  claim();
  EXPECT_EQ(DataManager::coin(), before + 70);
  EXPECT_EQ(DataManager::currentSkin(), skin);
  // Still 1 after claiming: the name was dropped from the tile when it was built, so the claim has
  // no skin to look up and pays only the 70 coins.
  EXPECT_EQ(engine::Log::count("NoSuchSkin"), 1u);
}

// No new day is raised here, so nothing is claimable; the menu button must still open the popup,
// just without its claim button.
TEST_F(DailyRewardTest, TheMenuButtonOpensThePopupWithoutAClaimOnAClaimedDay) {
  auto* menu = scene().findFirst<Battle::MenuScreen>(true);
  ASSERT_NE(menu, nullptr);
  Battle::UIManager::Instance()->ActiveScreen(Battle::ScreenName::MENU, true, true);
  step();
  menu->openDailyBtn->click();
  step();
  EXPECT_TRUE(shown());
  EXPECT_FALSE(claimShown());
  daily->close->click();
  step();
  EXPECT_FALSE(shown());
}

}  // namespace
