#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/executioner/executioner.hpp"
#include "game/level/ground_chest.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_info.hpp"
#include "sdk/core/prefs/prefs_util.hpp"
#include "tests/support/game_test.hpp"

namespace {

// The whole game, one frame in on the menu, then boss level 6 started the way the boss mode
// starts it: the Executioner alone in its keep.
class ExecutionerMatchTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rodove::sdk::PrefsUtil::countShowTutorial(2);
    Battle::DataManager::currentBossLevel(6);
    Battle::DataManager::currentBossLevelSelect(6);
    game->OnSelectMode(Battle::GAMEMODE::BOSS);
    game->OnClickPlay();
    step();
    ASSERT_NE(game->levelController->currentLevel, nullptr);
    arena = game->levelController->currentLevel->bossFightArena;
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->bosses.size(), 1u);
    executioner = dynamic_cast<Battle::Executioner*>(arena->bosses[0]);
    ASSERT_NE(executioner, nullptr);
    player = Battle::PlayerManager::Instance()->playerController;
  }

  // Holds this one walking key down (Unknown: none), letting go of the last one.
  void hold(engine::Key key) {
    if (key == held_) return;
    if (held_ != engine::Key::Unknown) engine::Input::injectKeyUp(held_);
    if (key != engine::Key::Unknown) engine::Input::injectKeyDown(key);
    held_ = key;
  }

  float dx() const {
    return executioner->gameObject().position().x - player->gameObject().position().x;
  }

  Battle::BossFightArena* arena = nullptr;
  Battle::Executioner* executioner = nullptr;
  Battle::PlayerController* player = nullptr;

 private:
  engine::Key held_ = engine::Key::Unknown;
};

TEST_F(ExecutionerMatchTest, APlayerWhoOnlyStandsByItLosesTheMatch) {
  for (int frame = 0; frame < 60 * 180 && !game->finishLevel; ++frame) {
    hold(dx() > 1.5f ? engine::Key::D : dx() < -1.5f ? engine::Key::A : engine::Key::Unknown);
    step();
  }
  hold(engine::Key::Unknown);
  ASSERT_TRUE(game->finishLevel);
  EXPECT_TRUE(executioner->isActive);
  run(3.5);
  EXPECT_TRUE(engine::Log::contains("match: boss match lost"));
  EXPECT_FALSE(engine::Log::contains("match: boss match won"));
}

TEST_F(ExecutionerMatchTest, APlayerWhoStrikesAndBacksOffFromItsLeapsAndAxesBeatsIt) {
  // A worn-down Executioner: the pool and its own health at a few blows.
  constexpr float kLeft = 100.0f;
  executioner->stats.currentHealth = kLeft;
  arena->currentHealth = arena->totalHealth = kLeft;
  hold(engine::Key::D);
  for (int frame = 0; frame < 60 * 20 && !executioner->isActive; ++frame) step();
  ASSERT_TRUE(executioner->isActive);
  for (int frame = 0; frame < 60 * 240 && executioner->isActive && !game->finishLevel; ++frame) {
    // Every action of its is a blow to stand clear of; it is struck between them.
    const bool charging = !executioner->queueAction.Empty();
    const engine::Key towards = dx() > 0.0f ? engine::Key::D : engine::Key::A;
    const engine::Key away = dx() > 0.0f ? engine::Key::A : engine::Key::D;
    engine::Key want = engine::Key::Unknown;
    if (charging && std::fabs(dx()) < 8.0f) want = away;
    if (!charging && std::fabs(dx()) > 1.5f) want = towards;
    hold(want);
    if (!charging && frame % 10 == 0) engine::Input::injectKeyDown(engine::Key::F);
    if (frame % 10 == 1) engine::Input::injectKeyUp(engine::Key::F);
    step();
  }
  hold(engine::Key::Unknown);
  engine::Input::injectKeyUp(engine::Key::F);
  ASSERT_FALSE(executioner->isActive);
  ASSERT_FALSE(game->finishLevel);
  run(4.1);
  ASSERT_NE(executioner->groundChest, nullptr);
  EXPECT_TRUE(executioner->groundChest->gameObject().activeSelf());
  run(11.0);
  EXPECT_TRUE(game->finishLevel);
  run(1.1);
  EXPECT_TRUE(engine::Log::contains("match: boss match won"));
  // The win unlocks the next boss level.
  EXPECT_EQ(Battle::DataManager::currentBossLevel(), 7);
}

}  // namespace
