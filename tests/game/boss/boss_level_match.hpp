#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "game/boss/boss.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/character/stats.hpp"
#include "game/level/ground_chest.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_info.hpp"
#include "match/ui/screen_name.hpp"
#include "match/ui/screen_ui.hpp"
#include "match/ui/ui_manager.hpp"
#include "sdk/core/prefs/prefs_util.hpp"
#include "tests/support/game_test.hpp"

namespace boss_test {

// The whole game and one boss level of a single boss of class B, played from the boss mode
// by a player who has come that far: unlocked up to it, past the tutorials, with upgrades.
template <class B>
class BossLevelMatch : public testing_support::GameTest {
 protected:
  void Play(int level, const Battle::Stats& upgrades) {
    rodove::sdk::PrefsUtil::countShowTutorial(2);
    Battle::DataManager::Instance()->userData.stats = upgrades;
    Battle::DataManager::currentBossLevel(level);
    Battle::DataManager::currentBossLevelSelect(level);
    level_ = level;
    game->OnSelectMode(Battle::GAMEMODE::BOSS);
    game->OnClickPlay();
    step();
    ASSERT_NE(game->levelController->currentLevel, nullptr);
    Battle::BossFightArena* arena = game->levelController->currentLevel->bossFightArena;
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->bosses.size(), 1u);
    boss = dynamic_cast<B*>(arena->bosses[0]);
    ASSERT_NE(boss, nullptr);
    player = Battle::PlayerManager::Instance()->playerController;
  }

  // Holds this one walking key down (Unknown: none), letting go of the last one.
  void hold(engine::Key key) {
    if (key == held_) return;
    if (held_ != engine::Key::Unknown) engine::Input::injectKeyUp(held_);
    if (key != engine::Key::Unknown) engine::Input::injectKeyDown(key);
    held_ = key;
  }

  // The boss's x less the player's: above 0 when the boss stands to the player's right.
  float gap() const { return boss->gameObject().position().x - player->gameObject().position().x; }

  bool shown(Battle::ScreenName name) {
    return Battle::UIManager::Instance()->GetScreen(name)->gameObject().activeSelf();
  }

  // The player walks up to the boss every life anew and never strikes, until the match ends.
  void OnlyWalkUp() {
    for (int frame = 0; frame < 60 * 180 && !game->finishLevel; ++frame) {
      const float dx = gap();
      hold(dx > 2.0f ? engine::Key::D : dx < -2.0f ? engine::Key::A : engine::Key::Unknown);
      step();
    }
    hold(engine::Key::Unknown);
  }

  // Up to the boss and at it, striking, and away from it while `threat` holds (its dangerous
  // blows) and it is nearer than `clearance`, until the boss falls or the match ends.
  template <class Threat>
  void StrikeAndBackOff(Threat threat, float clearance) {
    for (int frame = 0; frame < 60 * 300 && boss->stats.currentHealth > 0.0f && !game->finishLevel;
         ++frame) {
      const bool danger = threat();
      const float dx = gap();
      const engine::Key towards = dx > 0.0f ? engine::Key::D : engine::Key::A;
      const engine::Key away = dx > 0.0f ? engine::Key::A : engine::Key::D;
      engine::Key want = engine::Key::Unknown;
      if (danger && std::fabs(dx) < clearance) want = away;
      if (!danger && std::fabs(dx) > 1.5f) want = towards;
      hold(want);
      if (!danger && frame % 10 == 0) engine::Input::injectKeyDown(engine::Key::F);
      if (frame % 10 == 1) engine::Input::injectKeyUp(engine::Key::F);
      step();
    }
  }

  // The match lost, the boss still up and the next level still locked.
  void ExpectTheLoss() {
    ASSERT_TRUE(game->finishLevel);
    EXPECT_TRUE(boss->isActive);
    run(3.5);
    EXPECT_TRUE(engine::Log::contains("match: boss match lost"));
    EXPECT_FALSE(engine::Log::contains("match: boss match won"));
    EXPECT_EQ(Battle::DataManager::currentBossLevel(), level_);
  }

  // The boss has fallen: it dissolves and leaves its chest, the match is won, the reward paid
  // and the next level unlocked.
  void ExpectTheWin(int coinsBefore) {
    hold(engine::Key::Unknown);
    engine::Input::injectKeyUp(engine::Key::F);
    ASSERT_FALSE(boss->isActive);
    ASSERT_FALSE(game->finishLevel);
    run(4.1);
    EXPECT_FALSE(boss->animatorHandle->gameObject().activeSelf());
    ASSERT_NE(boss->groundChest, nullptr);
    EXPECT_TRUE(boss->groundChest->gameObject().activeSelf());
    run(10.0);
    EXPECT_TRUE(game->finishLevel);
    run(1.1);
    EXPECT_TRUE(shown(Battle::ScreenName::WINBOSS));
    EXPECT_TRUE(engine::Log::contains("match: boss match won"));
    EXPECT_EQ(Battle::DataManager::currentBossLevel(), level_ + 1);
    run(3.0);
    EXPECT_GT(Battle::DataManager::coin(), coinsBefore);
  }

  B* boss = nullptr;
  Battle::PlayerController* player = nullptr;

 private:
  engine::Key held_ = engine::Key::Unknown;
  int level_ = 0;
};

}  // namespace boss_test
