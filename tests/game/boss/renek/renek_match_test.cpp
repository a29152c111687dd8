// Boss level 4 as a player plays it: Renek beaten by a player who strikes and steps back from
// his cuts, and a player who only walks up to him losing.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/renek/renek.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_info.hpp"
#include "match/ui/screen_ui.hpp"
#include "match/ui/ui_manager.hpp"
#include "sdk/core/prefs/prefs_util.hpp"
#include "tests/support/game_test.hpp"

namespace {

using Battle::DataManager;
using Battle::ScreenName;

class RenekMatchTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rodove::sdk::PrefsUtil::countShowTutorial(2);
    DataManager::currentBossLevel(4);
    DataManager::currentBossLevelSelect(4);
    game->OnSelectMode(Battle::GAMEMODE::BOSS);
    game->OnClickPlay();
    step();
    ASSERT_NE(game->levelController->currentLevel, nullptr);
    Battle::BossFightArena* arena = game->levelController->currentLevel->bossFightArena;
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->bosses.size(), 1u);
    renek = dynamic_cast<Battle::Renek*>(arena->bosses[0]);
    ASSERT_NE(renek, nullptr);
    player = Battle::PlayerManager::Instance()->playerController;
  }

  void hold(engine::Key key) {
    if (key == held_) return;
    if (held_ != engine::Key::Unknown) engine::Input::injectKeyUp(held_);
    if (key != engine::Key::Unknown) engine::Input::injectKeyDown(key);
    held_ = key;
  }

  void tap(engine::Key key, int frame, int every) {
    if (frame % every == 0) engine::Input::injectKeyDown(key);
    if (frame % every == 1) engine::Input::injectKeyUp(key);
  }

  bool shown(ScreenName name) {
    return Battle::UIManager::Instance()->GetScreen(name)->gameObject().activeSelf();
  }

  float dx() const { return renek->gameObject().position().x - player->gameObject().position().x; }

  // To Renek's hit collider, which he carries a unit ahead of him.
  float toHitCollider() const {
    return renek->core->combat->gameObject().position().x - player->gameObject().position().x;
  }

  Battle::Renek* renek = nullptr;
  Battle::PlayerController* player = nullptr;

 private:
  engine::Key held_ = engine::Key::Unknown;
};

TEST_F(RenekMatchTest, APlayerWhoStrikesAndStepsBackFromTheCutsBeatsRenekAndUnlocksLevelFive) {
  const int coins = DataManager::coin();
  // The script is no dodger (the dashes catch it now and then): lives enough to see the fight
  // to its end.
  player->lifeCount = 30;
  // At Renek and striking; out of the blade's reach while he cuts.
  for (int frame = 0; frame < 60 * 600 && renek->stats.currentHealth > 0.0f && !game->finishLevel;
       ++frame) {
    const Battle::AIAction* head = renek->queueAction.Head();
    const float to = toHitCollider();
    const engine::Key towards = to > 0.0f ? engine::Key::D : engine::Key::A;
    const engine::Key away = dx() > 0.0f ? engine::Key::A : engine::Key::D;
    engine::Key want = std::fabs(to) > 1.0f ? towards : engine::Key::Unknown;
    if ((head == &renek->attack1 || head == &renek->attack3) && std::fabs(dx()) < 4.2f) {
      want = away;
    }
    hold(want);
    if (head != &renek->attack1 && head != &renek->attack3) tap(engine::Key::F, frame, 10);
    step();
  }
  hold(engine::Key::Unknown);
  engine::Input::injectKeyUp(engine::Key::F);
  ASSERT_FALSE(renek->isActive);
  ASSERT_FALSE(game->finishLevel);
  run(14.5);
  EXPECT_TRUE(game->finishLevel);
  EXPECT_TRUE(shown(ScreenName::WINBOSS));
  EXPECT_TRUE(engine::Log::contains("match: boss match won"));
  EXPECT_EQ(DataManager::currentBossLevel(), 5);
  EXPECT_GT(DataManager::coin(), coins);
}

TEST_F(RenekMatchTest, APlayerWhoOnlyWalksUpToRenekLosesTheBossMatch) {
  for (int frame = 0; frame < 60 * 240 && !game->finishLevel; ++frame) {
    const engine::Key towards = dx() > 0.0f ? engine::Key::D : engine::Key::A;
    hold(std::fabs(dx()) > 2.0f ? towards : engine::Key::Unknown);
    step();
  }
  hold(engine::Key::Unknown);
  ASSERT_TRUE(game->finishLevel);
  EXPECT_TRUE(renek->isActive);
  run(3.5);
  EXPECT_TRUE(engine::Log::contains("match: boss match lost"));
  EXPECT_FALSE(engine::Log::contains("match: boss match won"));
  EXPECT_EQ(DataManager::currentBossLevel(), 4);
}

}  // namespace
