#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/greenmecha/green_mecha.hpp"
#include "game/level/ground_chest.hpp"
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

using Battle::GreenMecha;
using Battle::ScreenName;

// The whole game, boss level 7 played from the boss mode as a player who has come this far.
class GreenMechaMatchTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rodove::sdk::PrefsUtil::countShowTutorial(2);
    // Far enough into the campaign for the seventh boss level, with the upgrades bought on the
    // way.
    Battle::DataManager::Instance()->userData.stats = Battle::Stats(35, 8, 8);
    Battle::DataManager::currentBossLevel(7);
    Battle::DataManager::currentBossLevelSelect(7);
    game->OnSelectMode(Battle::GAMEMODE::BOSS);
    game->OnClickPlay();
    step();
    ASSERT_NE(game->levelController->currentLevel, nullptr);
    Battle::BossFightArena* arena = game->levelController->currentLevel->bossFightArena;
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->bosses.size(), 1u);
    mecha = dynamic_cast<GreenMecha*>(arena->bosses[0]);
    ASSERT_NE(mecha, nullptr);
    player = Battle::PlayerManager::Instance()->playerController;
  }

  void hold(engine::Key key) {
    if (key == held_) return;
    if (held_ != engine::Key::Unknown) engine::Input::injectKeyUp(held_);
    if (key != engine::Key::Unknown) engine::Input::injectKeyDown(key);
    held_ = key;
  }

  // The player's side of the mecha: +1 when the mecha stands to its right.
  float gap() const { return mecha->gameObject().position().x - player->gameObject().position().x; }

  bool shown(ScreenName name) {
    return Battle::UIManager::Instance()->GetScreen(name)->gameObject().activeSelf();
  }

  GreenMecha* mecha = nullptr;
  Battle::PlayerController* player = nullptr;

 private:
  engine::Key held_ = engine::Key::Unknown;
};

TEST_F(GreenMechaMatchTest, APlayerWhoOnlyWalksUpToTheMechaLosesTheMatch) {
  for (int frame = 0; frame < 60 * 180 && !game->finishLevel; ++frame) {
    const float dx = gap();
    hold(dx > 2.0f ? engine::Key::D : dx < -2.0f ? engine::Key::A : engine::Key::Unknown);
    step();
  }
  hold(engine::Key::Unknown);
  ASSERT_TRUE(game->finishLevel);
  EXPECT_TRUE(mecha->isActive);
  run(3.5);
  EXPECT_TRUE(engine::Log::contains("match: boss match lost"));
  EXPECT_FALSE(engine::Log::contains("match: boss match won"));
  EXPECT_EQ(Battle::DataManager::currentBossLevel(), 7);
}

TEST_F(GreenMechaMatchTest, APlayerWhoStrikesFromBehindBeatsTheMechaAndUnlocksTheNextLevel) {
  const int coins = Battle::DataManager::coin();
  // Behind the mecha and at it; clear of the blows in front while it strikes.
  for (int frame = 0; frame < 60 * 300 && mecha->stats.currentHealth > 0.0f && !game->finishLevel;
       ++frame) {
    const float dx = gap();
    const float facing = static_cast<float>(mecha->Facing());
    // Where the player wants to be: a step behind the mecha's back.
    const float behind = mecha->gameObject().position().x - facing * 1.8f;
    const float to = behind - player->gameObject().position().x;
    hold(to > 0.3f ? engine::Key::D : to < -0.3f ? engine::Key::A : engine::Key::Unknown);
    if (std::fabs(dx) < 3.0f && frame % 10 == 0) engine::Input::injectKeyDown(engine::Key::F);
    if (frame % 10 == 1) engine::Input::injectKeyUp(engine::Key::F);
    step();
  }
  hold(engine::Key::Unknown);
  engine::Input::injectKeyUp(engine::Key::F);
  ASSERT_FALSE(mecha->isActive);
  ASSERT_FALSE(game->finishLevel);
  run(4.1);
  EXPECT_FALSE(mecha->animatorHandle->gameObject().activeSelf());
  ASSERT_NE(mecha->groundChest, nullptr);
  EXPECT_TRUE(mecha->groundChest->gameObject().activeSelf());
  run(10.0);
  EXPECT_TRUE(game->finishLevel);
  run(1.1);
  EXPECT_TRUE(shown(ScreenName::WINBOSS));
  EXPECT_TRUE(engine::Log::contains("match: boss match won"));
  EXPECT_EQ(Battle::DataManager::currentBossLevel(), 8);
  run(3.0);
  EXPECT_GT(Battle::DataManager::coin(), coins);
}

}  // namespace
