// Boss level 3 as a player plays it: the NineTailFox beaten by a player who strikes and steps
// back from its kicks, and a player who only walks up to it losing.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/ninetailfox/nine_tail_fox.hpp"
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

class NineTailFoxMatchTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rodove::sdk::PrefsUtil::countShowTutorial(2);
    DataManager::currentBossLevel(3);
    DataManager::currentBossLevelSelect(3);
    game->OnSelectMode(Battle::GAMEMODE::BOSS);
    game->OnClickPlay();
    step();
    ASSERT_NE(game->levelController->currentLevel, nullptr);
    Battle::BossFightArena* arena = game->levelController->currentLevel->bossFightArena;
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->bosses.size(), 1u);
    fox = dynamic_cast<Battle::NineTailFox*>(arena->bosses[0]);
    ASSERT_NE(fox, nullptr);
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

  float dx() const { return fox->gameObject().position().x - player->gameObject().position().x; }

  Battle::NineTailFox* fox = nullptr;
  Battle::PlayerController* player = nullptr;

 private:
  engine::Key held_ = engine::Key::Unknown;
};

TEST_F(NineTailFoxMatchTest,
       APlayerWhoStrikesAndStepsBackFromTheKicksBeatsTheFoxAndUnlocksLevelFour) {
  const int coins = DataManager::coin();
  // The script is no dodger (the beam and the fireballs catch it now and then): lives enough
  // to see the fight to its end.
  player->lifeCount = 20;
  // At the fox and striking; out of the kick's reach while it kicks.
  for (int frame = 0; frame < 60 * 400 && fox->isActive && !game->finishLevel; ++frame) {
    const Battle::AIAction* head = fox->queueAction.Head();
    const engine::Key towards = dx() > 0.0f ? engine::Key::D : engine::Key::A;
    const engine::Key away = dx() > 0.0f ? engine::Key::A : engine::Key::D;
    engine::Key want = std::fabs(dx()) > 1.8f ? towards : engine::Key::Unknown;
    if (head == &fox->combo && std::fabs(dx()) < 4.2f) want = away;
    hold(want);
    if (head != &fox->combo) tap(engine::Key::F, frame, 10);
    step();
  }
  hold(engine::Key::Unknown);
  engine::Input::injectKeyUp(engine::Key::F);
  ASSERT_FALSE(fox->isActive);
  ASSERT_FALSE(game->finishLevel);
  run(14.5);
  EXPECT_TRUE(game->finishLevel);
  EXPECT_TRUE(shown(ScreenName::WINBOSS));
  EXPECT_TRUE(engine::Log::contains("match: boss match won"));
  EXPECT_EQ(DataManager::currentBossLevel(), 4);
  EXPECT_GT(DataManager::coin(), coins);
}

TEST_F(NineTailFoxMatchTest, APlayerWhoOnlyWalksUpToTheFoxLosesTheBossMatch) {
  for (int frame = 0; frame < 60 * 240 && !game->finishLevel; ++frame) {
    const engine::Key towards = dx() > 0.0f ? engine::Key::D : engine::Key::A;
    hold(std::fabs(dx()) > 2.0f ? towards : engine::Key::Unknown);
    step();
  }
  hold(engine::Key::Unknown);
  ASSERT_TRUE(game->finishLevel);
  EXPECT_TRUE(fox->isActive);
  run(3.5);
  EXPECT_TRUE(engine::Log::contains("match: boss match lost"));
  EXPECT_FALSE(engine::Log::contains("match: boss match won"));
  EXPECT_EQ(DataManager::currentBossLevel(), 3);
}

}  // namespace
