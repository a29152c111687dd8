#include "match/progress/level_panel.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_info.hpp"
#include "match/progress/boss_level_button.hpp"
#include "match/progress/boss_level_panel.hpp"
#include "match/progress/level_select_button.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "match/ui/win_challenge.hpp"
#include "tests/support/game_test.hpp"

namespace {

using Battle::BossLevelPanel;
using Battle::DataManager;
using Battle::GameManager;
using Battle::LevelButton;
using Battle::LevelPanel;

// Whole-number division gives the page: 19 / 10 is 1 and 20 / 10 is 2. Reaching level 10 already
// opens page 1, although level 10 itself sits on page 0.
TEST(LevelPagesTest, TheCampaignsLastPageIsTheHighestLevelOverTheButtonsOfAPage) {
  struct Case {
    int currentLevel;
    int lastPage;
  } cases[] = {{1, 0}, {9, 0}, {10, 1}, {11, 1}, {19, 1}, {20, 2}, {23, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "campaign level " << c.currentLevel);
    EXPECT_EQ(LevelPanel::LastPageFor(c.currentLevel, 10), c.lastPage);
  }
  // The arguments are button index, page and page size. Index and page count from 0 but levels
  // from 1, so 2 * 10 + 3 + 1 = 24.
  EXPECT_EQ(LevelPanel::LevelOnPage(0, 0, 10), 1);
  EXPECT_EQ(LevelPanel::LevelOnPage(3, 2, 10), 24);
  EXPECT_EQ(LevelPanel::LevelOnPage(4, 1, 5), 10);
}

// The expected values fit one more page per 25 campaign levels: 24 gives page 0, 25 gives 1 and 50
// gives 2. This bound looks at campaign progress alone; the number of boss levels that exist can
// lower it once the panel is open.
TEST(LevelPagesTest, TheBossPagesGrowWithTheCampaignFromLevelTenOn) {
  struct Case {
    int currentLevel;
    int lastPage;
  } cases[] = {{1, 0}, {9, 0}, {10, 0}, {23, 0}, {24, 0}, {25, 1}, {30, 1}, {49, 1}, {50, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "campaign level " << c.currentLevel);
    EXPECT_EQ(BossLevelPanel::LastPageFor(c.currentLevel, 5), c.lastPage);
  }
}

// The game as it starts, on the menu, with both panels.
class LevelPanelTest : public testing_support::GameTest {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests use these pointers and
  // fixed button indexes unchecked. The sizes 10 and 5 are also the page sizes behind the expected
  // level numbers.
  void SetUp() override {
    GameTest::SetUp();
    menu = dynamic_cast<Battle::MenuScreen*>(
        Battle::UIManager::Instance()->GetScreen(Battle::ScreenName::MENU));
    ASSERT_NE(menu, nullptr);
    campaign = menu->levelPanel;
    boss = menu->bossLevelPanel;
    ASSERT_NE(campaign, nullptr);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(campaign->levelButtons.size(), 10u);
    ASSERT_EQ(boss->levelButtons.size(), 5u);
  }

  static bool shown(const engine::UiButton* button) { return button->gameObject().activeSelf(); }
  static bool shown(const LevelButton* button) { return button->gameObject().activeSelf(); }
  template <class Button>
  static std::vector<int> levels(const std::vector<Button*>& buttons) {
    std::vector<int> out;
    for (const Button* b : buttons) {
      if (shown(b)) out.push_back(b->level);
    }
    return out;
  }
  static engine::Color look(const LevelButton* button) { return button->bgButton->color(); }
  std::string loadedLevel() const {
    auto* level = game->levelController->currentLevel;
    return level ? level->gameObject().name() : "";
  }
  // first, first + 1, ..., last.
  static std::vector<int> levelsFrom(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
  }

  // Boss levels past those the level set ships, up to `count`, as levels of nothing, so the
  // pages above the shipped ones exist.
  static void moreBossLevels(int count) {
    for (int n = BossLevelPanel::BossLevelsThatExist() + 1; n <= count; ++n) {
      engine::Resources::registerTemplate(
          Battle::LevelController::LevelPath(Battle::GAMEMODE::BOSS, n),
          [](engine::Scene&, engine::Transform*) -> engine::GameObject* { return nullptr; });
    }
  }

  Battle::MenuScreen* menu = nullptr;
  LevelPanel* campaign = nullptr;
  BossLevelPanel* boss = nullptr;
};

TEST_F(LevelPanelTest, TheMenusButtonsOpenThePanels) {
  EXPECT_FALSE(campaign->gameObject().activeSelf());
  EXPECT_FALSE(boss->gameObject().activeSelf());
  menu->openLevelPanelBtn->click();
  step();
  EXPECT_TRUE(campaign->gameObject().activeSelf());
  campaign->closePanelBtn->click();
  step();
  EXPECT_FALSE(campaign->gameObject().activeSelf());

  menu->hellModeBtn->click();
  step();
  EXPECT_TRUE(boss->gameObject().activeSelf());
  EXPECT_EQ(game->gameMode, Battle::GAMEMODE::BOSS);
}

// Level 11 gives 11 / 10 = 1 as the last page, so one click on next reaches the end. The panel
// opens on page 0 even though the selected level is on page 1.
TEST_F(LevelPanelTest, CampaignPagesWalkUpToThePageOfTheHighestLevel) {
  DataManager::currentLevel(11);
  DataManager::levelSelect(11);
  menu->openLevelPanelBtn->click();
  step();
  EXPECT_EQ(levels(campaign->levelButtons), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_FALSE(shown(campaign->previousPageBtn));
  ASSERT_TRUE(shown(campaign->nextPageBtn));
  EXPECT_EQ(campaign->levelButtons[4]->levelText->text, "5");
  EXPECT_EQ(look(campaign->levelButtons[4]), campaign->levelButtons[4]->unlockBg);

  campaign->nextPageBtn->click();
  step();
  EXPECT_EQ(campaign->currentPage, 1);
  EXPECT_EQ(levels(campaign->levelButtons),
            (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_TRUE(shown(campaign->previousPageBtn));
  EXPECT_FALSE(shown(campaign->nextPageBtn));
  const LevelButton* eleven = campaign->levelButtons[0];
  const LevelButton* twelve = campaign->levelButtons[1];
  EXPECT_EQ(look(eleven), eleven->selectBg);
  EXPECT_EQ(look(twelve), twelve->lockBg);
  // Were the two colours equal, the checks above could not tell a locked level from an open one.
  EXPECT_NE(twelve->lockBg, twelve->unlockBg);

  campaign->previousPageBtn->click();
  step();
  EXPECT_EQ(campaign->currentPage, 0);
  EXPECT_FALSE(shown(campaign->previousPageBtn));
}

// Page 1 exists because 10 / 10 = 1, but it holds levels 11 to 20, which lie above the highest
// open level.
TEST_F(LevelPanelTest, AtAMultipleOfThePageTheLastPageHoldsOnlyLockedLevels) {
  DataManager::currentLevel(10);
  campaign->Open();
  campaign->OnClickNext();
  EXPECT_FALSE(shown(campaign->nextPageBtn));
  for (const auto* button : campaign->levelButtons) {
    SCOPED_TRACE(button->level);
    EXPECT_EQ(look(button), button->lockBg);
  }
}

TEST_F(LevelPanelTest, OnlyAnUnlockedLevelsButtonPlaysIt) {
  DataManager::currentLevel(2);
  menu->openLevelPanelBtn->click();
  step();
  // Locked: drawn selected, nothing else.
  Battle::LevelSelectButton* three = campaign->levelButtons[2];
  three->button->click();
  step();
  EXPECT_EQ(look(three), three->selectBg);
  EXPECT_EQ(DataManager::levelSelect(), 1);
  EXPECT_EQ(loadedLevel(), "");
  EXPECT_TRUE(menu->gameObject().activeSelf());

  // The mode is set to the other one first, so the check below proves that the click itself
  // switches it to the campaign.
  game->gameMode = Battle::GAMEMODE::BOSS;
  campaign->levelButtons[1]->button->click();
  step();
  EXPECT_EQ(DataManager::levelSelect(), 2);
  EXPECT_EQ(game->gameMode, Battle::GAMEMODE::CAMPAIGN);
  EXPECT_EQ(loadedLevel(), "Lv 2");
  EXPECT_FALSE(menu->gameObject().activeSelf());
}

TEST_F(LevelPanelTest, BossButtonsOfferOnlyTheBossLevelsThatExist) {
  const int shipped = BossLevelPanel::BossLevelsThatExist();
  ASSERT_GE(shipped, 2);
  // Unlocked past the last boss level: still only the ones there are, the last page ending
  // with the last of them.
  DataManager::currentBossLevel(shipped + 2);
  DataManager::currentLevel(60);
  menu->hellModeBtn->click();
  step();
  const int buttons = static_cast<int>(boss->levelButtons.size());
  ASSERT_GT(buttons, 0);
  boss->currentPage = (shipped - 1) / buttons;
  boss->Open();
  step();
  EXPECT_EQ(levels(boss->levelButtons), levelsFrom(boss->currentPage * buttons + 1, shipped));
  EXPECT_FALSE(shown(boss->nextPageBtn));
  EXPECT_EQ(BossLevelPanel::HighestUnlocked(), shipped);
}

TEST_F(LevelPanelTest, ABossLevelShippedAfterTheLastWasBeatenComesUnlocked) {
  const int shipped = BossLevelPanel::BossLevelsThatExist();
  ASSERT_GE(shipped, 2);
  DataManager::currentBossLevel(shipped);
  DataManager::currentBossLevelSelect(shipped);
  auto* result = dynamic_cast<Battle::WinChallenge*>(
      Battle::UIManager::Instance()->GetScreen(Battle::ScreenName::WINBOSS));
  ASSERT_NE(result, nullptr);
  result->SetStatusChallenge(true);
  // A later build ships the level after them (and with it any shipped beyond it come in).
  moreBossLevels(shipped + 1);
  const int now = BossLevelPanel::BossLevelsThatExist();
  // Far enough in the campaign for the pages to offer them.
  DataManager::currentLevel(BossLevelPanel::kCampaignLevelsPerBossLevel * now);
  menu->hellModeBtn->click();
  step();
  // To the page of the level shipped.
  const int buttons = static_cast<int>(boss->levelButtons.size());
  const int page = shipped / buttons;
  for (int i = 0; i < page; ++i) {
    boss->nextPageBtn->click();
    step();
  }
  std::vector<int> onPage;
  for (int n = page * buttons + 1; n <= std::min(now, (page + 1) * buttons); ++n) {
    onPage.push_back(n);
  }
  ASSERT_EQ(levels(boss->levelButtons), onPage);
  const auto at = static_cast<std::size_t>(shipped % buttons);
  EXPECT_EQ(look(boss->levelButtons[at]), boss->levelButtons[at]->unlockBg);
  EXPECT_EQ(BossLevelPanel::HighestUnlocked(), shipped + 1);
}

// A player who has played the whole campaign is offered the shipped boss levels one after
// another, each on its page, as the one before is beaten.
TEST_F(LevelPanelTest, AFinishedCampaignOffersEveryShippedBossLevelInTurnAsEachIsBeaten) {
  const int shipped = BossLevelPanel::BossLevelsThatExist();
  ASSERT_GE(shipped, 8);
  int campaignLevels = 0;
  while (engine::Resources::exists(
      Battle::LevelController::LevelPath(Battle::GAMEMODE::CAMPAIGN, campaignLevels + 1))) {
    ++campaignLevels;
  }
  // Beating the last campaign level is as far as the campaign's progress goes.
  DataManager::currentLevel(campaignLevels + 1);
  DataManager::currentBossLevel(1);
  auto* result = dynamic_cast<Battle::WinChallenge*>(
      Battle::UIManager::Instance()->GetScreen(Battle::ScreenName::WINBOSS));
  ASSERT_NE(result, nullptr);
  const int buttons = static_cast<int>(boss->levelButtons.size());
  for (int n = 1; n <= shipped; ++n) {
    SCOPED_TRACE(testing::Message() << "boss level " << n);
    menu->hellModeBtn->click();
    step();
    boss->currentPage = 0;
    boss->Open();
    while (boss->currentPage < (n - 1) / buttons && shown(boss->nextPageBtn)) {
      boss->nextPageBtn->click();
      step();
    }
    ASSERT_EQ(boss->currentPage, (n - 1) / buttons);
    Battle::BossLevelButton* button =
        boss->levelButtons[static_cast<std::size_t>((n - 1) % buttons)];
    ASSERT_TRUE(shown(button));
    ASSERT_EQ(button->level, n);
    EXPECT_NE(look(button), button->lockBg);
    if (n < shipped && n % buttons != 0) {
      Battle::BossLevelButton* next = boss->levelButtons[static_cast<std::size_t>(n % buttons)];
      EXPECT_EQ(look(next), next->lockBg);
    }
    button->button->click();
    step();
    ASSERT_EQ(loadedLevel(), "Boss " + std::to_string(n));
    result->SetStatusChallenge(true);
    game->BackToMenu();
    step();
  }
  EXPECT_EQ(BossLevelPanel::HighestUnlocked(), shipped);
}

TEST_F(LevelPanelTest, BossPagesStopAtTheLastBossLevel) {
  moreBossLevels(12);
  ASSERT_EQ(BossLevelPanel::BossLevelsThatExist(), 12);
  // Twelve boss levels in pages of 5 end on page 2. Level 30 allows page 1, which is below that
  // limit; level 99 would allow 99 / 25 = 3 and is held to 2.
  struct Case {
    int currentLevel;
    int lastPage;
  } cases[] = {{9, 0}, {30, 1}, {99, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "campaign level " << c.currentLevel);
    DataManager::currentLevel(c.currentLevel);
    boss->currentPage = 0;
    boss->Open();
    int pages = 0;
    // The limit of 10 clicks ends the loop with a failed count if the next button stays visible.
    while (shown(boss->nextPageBtn) && pages < 10) {
      boss->nextPageBtn->click();
      step();
      ++pages;
    }
    EXPECT_EQ(pages, c.lastPage);
  }
  // Page 2 holds levels 11 and 12 only.
  EXPECT_EQ(levels(boss->levelButtons), (std::vector<int>{11, 12}));
}

TEST_F(LevelPanelTest, ALockedBossLevelDoesNothingAndAnUnlockedOnePlays) {
  DataManager::currentBossLevel(1);
  menu->hellModeBtn->click();
  step();
  Battle::BossLevelButton* two = boss->levelButtons[1];
  ASSERT_EQ(look(two), two->lockBg);
  EXPECT_EQ(look(boss->levelButtons[0]), boss->levelButtons[0]->selectBg);
  two->button->click();
  step();
  // A locked campaign button is drawn selected when tapped; a locked boss button keeps its locked
  // colour.
  EXPECT_EQ(look(two), two->lockBg);
  EXPECT_EQ(DataManager::currentBossLevelSelect(), 1);
  EXPECT_EQ(loadedLevel(), "");

  DataManager::currentBossLevel(2);
  // The panel is already open when the progress changes, so the page is redrawn by hand. Button
  // two becomes unlocked rather than selected, because boss level 1 is still the selection.
  boss->UpdatePage();
  EXPECT_EQ(look(two), two->unlockBg);
  two->button->click();
  step();
  EXPECT_EQ(DataManager::currentBossLevelSelect(), 2);
  EXPECT_EQ(game->gameMode, Battle::GAMEMODE::BOSS);
  EXPECT_EQ(loadedLevel(), "Boss 2");
  EXPECT_FALSE(menu->gameObject().activeSelf());
}

}  // namespace
