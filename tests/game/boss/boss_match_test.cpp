#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/boss/bear.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/character/animator_handle.hpp"
#include "game/common/fill_bar.hpp"
#include "game/level/ground_chest.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/camera_controller.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_info.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "sdk/core/prefs/prefs_util.hpp"
#include "tests/support/game_test.hpp"

namespace {

using Battle::GameManager;
using Battle::GAMESTATE;
using Battle::ScreenName;

// The whole game, one frame in on the menu, then a boss match started the way the boss mode
// starts it: boss level 2 (the demon archer and the Bear, so the pool spans two bosses).
class BossMatchTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ui = Battle::UIManager::Instance();
    ingame = dynamic_cast<Battle::IngameScreen*>(ui->GetScreen(ScreenName::INGAME));
    // A player past the first two boss fights: no tutorial pauses these (its own tests show
    // it).
    rodove::sdk::PrefsUtil::countShowTutorial(2);
    Battle::DataManager::currentBossLevelSelect(2);
    game->OnSelectMode(Battle::GAMEMODE::BOSS);
    game->OnClickPlay();
    step();
    ASSERT_NE(game->levelController->currentLevel, nullptr);
    arena = game->levelController->currentLevel->bossFightArena;
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->bosses.size(), 2u);
    bear = dynamic_cast<Battle::Bear*>(arena->bosses[1]);
    ASSERT_NE(bear, nullptr);
  }

  bool shown(ScreenName name) { return ui->GetScreen(name)->gameObject().activeSelf(); }
  bool barShown() const { return ingame->bossHealthBar->gameObject().activeSelf(); }

  // The player walks right until the fight starts.
  void walkIntoTheArena() {
    engine::Input::injectKeyDown(engine::Key::D);
    for (int frame = 0; frame < 600 && !arena->battleActive; ++frame) step();
    engine::Input::injectKeyUp(engine::Key::D);
    ASSERT_TRUE(arena->battleActive);
  }

  static Battle::DamageInfo hit(float damage) {
    Battle::DamageInfo info;
    info.damage = static_cast<int>(damage);
    info.hitDirection = {1.0f, 0.0f};
    return info;
  }

  // From the menu into boss level 1: the Bear alone.
  void playTheBearsLevel() {
    game->BackToMenu();
    Battle::DataManager::currentBossLevelSelect(1);
    game->OnSelectMode(Battle::GAMEMODE::BOSS);
    game->OnClickPlay();
    step();
  }

  // Holds this one walking key down (Unknown: none), letting go of the last one.
  void hold(engine::Key key) {
    if (key == held_) return;
    if (held_ != engine::Key::Unknown) engine::Input::injectKeyUp(held_);
    if (key != engine::Key::Unknown) engine::Input::injectKeyDown(key);
    held_ = key;
  }

  Battle::UIManager* ui = nullptr;
  Battle::IngameScreen* ingame = nullptr;
  Battle::BossFightArena* arena = nullptr;
  Battle::Bear* bear = nullptr;

 private:
  engine::Key held_ = engine::Key::Unknown;
};

TEST_F(BossMatchTest, TheArenaFramesTheFightAndThePoolEndsItWithTheBannerThenTheResult) {
  EXPECT_TRUE(shown(ScreenName::INGAME));
  EXPECT_EQ(game->currentState, GAMESTATE::RUNNING);
  EXPECT_FLOAT_EQ(Battle::CameraController::Instance()->offset.x, arena->offsetCamera.x);
  EXPECT_FALSE(barShown());
  // The Bear acts from the start; the demon archer waits for the fight.
  EXPECT_TRUE(bear->isActive);
  EXPECT_FALSE(arena->bosses[0]->isActive);

  walkIntoTheArena();
  EXPECT_TRUE(barShown());
  run(arena->timeDelayBattleActive + 0.1);
  EXPECT_TRUE(arena->bosses[0]->isActive);
  EXPECT_FLOAT_EQ(ingame->bossHealthBar->fillbar->fillAmount, 1.0f);

  const float half = arena->totalHealth / 2.0f;
  arena->bosses[0]->OnTakeDamage(hit(half));
  EXPECT_FLOAT_EQ(ingame->bossHealthBar->fillbar->fillAmount, 0.5f);
  run(5.0);
  EXPECT_FALSE(ingame->bossDefeat->activeSelf());
  bear->OnTakeDamage(hit(half));
  EXPECT_FLOAT_EQ(ingame->bossHealthBar->fillbar->fillAmount, 0.0f);

  run(2.9);
  EXPECT_FALSE(ingame->bossDefeat->activeSelf());
  run(0.2);
  EXPECT_TRUE(ingame->bossDefeat->activeSelf());
  // A later hit starts no second finish: the banner is taken down by hand and stays down.
  ingame->bossDefeat->setActive(false);
  bear->OnTakeDamage(hit(10.0f));
  run(3.2);
  EXPECT_FALSE(ingame->bossDefeat->activeSelf());
  EXPECT_FALSE(game->finishLevel);
  run(6.7);
  EXPECT_TRUE(game->finishLevel);
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  run(10.0);
  EXPECT_TRUE(shown(ScreenName::WINBOSS));
}

TEST_F(BossMatchTest, TheMatchPauseFreezesTheBossMidActionAndResumeGoesOn) {
  // Up to the Bear, until it rages.
  engine::Input::injectKeyDown(engine::Key::D);
  for (int frame = 0; frame < 900 && bear->queueAction.Head() != &bear->raging; ++frame) step();
  engine::Input::injectKeyUp(engine::Key::D);
  ASSERT_EQ(bear->queueAction.Head(), &bear->raging);
  run(0.5);
  const float at = bear->raging.actionTimer;
  ASSERT_GT(at, 0.0f);
  ASSERT_LT(at, bear->ragingTime);

  game->PauseGame();
  run(5.0);
  EXPECT_FLOAT_EQ(bear->raging.actionTimer, at);
  EXPECT_EQ(bear->queueAction.Head(), &bear->raging);
  // The model stands still with it.
  EXPECT_FLOAT_EQ(bear->animatorHandle->animator->speed(), 0.0f);

  game->ResumeGame();
  EXPECT_FLOAT_EQ(bear->animatorHandle->animator->speed(), 1.0f);
  run(0.2);
  EXPECT_GT(bear->raging.actionTimer, at);
  run(bear->ragingTime);
  EXPECT_NE(bear->queueAction.Head(), &bear->raging);
}

TEST_F(BossMatchTest, ThePlayersLastDeathLosesTheBossMatch) {
  walkIntoTheArena();
  Battle::PlayerController* player = Battle::PlayerManager::Instance()->playerController;
  player->lifeCount = 1;
  player->Die(false);
  EXPECT_TRUE(game->finishLevel);
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  run(1.1);
  EXPECT_TRUE(ingame->loseAnnouncement->activeSelf());
  // The pool running out afterwards does not turn the lost match into a win.
  bear->OnTakeDamage(hit(arena->totalHealth));
  run(14.0);
  EXPECT_TRUE(shown(ScreenName::WINBOSS));
  EXPECT_TRUE(engine::Log::contains("match: boss match lost"));
  EXPECT_FALSE(engine::Log::contains("match: boss match won"));
}

TEST_F(BossMatchTest, APlayerWhoOnlyWalksUpToTheBearLosesTheBossMatch) {
  playTheBearsLevel();
  const Battle::Boss& theBear = *game->levelController->currentLevel->bossFightArena->bosses[0];
  const Battle::PlayerController& player = *Battle::PlayerManager::Instance()->playerController;
  // Up to the Bear, every life anew, and never a blow.
  for (int frame = 0; frame < 60 * 120 && !game->finishLevel; ++frame) {
    const float dx = theBear.gameObject().position().x - player.gameObject().position().x;
    const engine::Key want = dx > 2.0f    ? engine::Key::D
                             : dx < -2.0f ? engine::Key::A
                                          : engine::Key::Unknown;
    hold(want);
    step();
  }
  hold(engine::Key::Unknown);
  ASSERT_TRUE(game->finishLevel);
  // Asked before the result frees the level, and the Bear with it.
  EXPECT_TRUE(theBear.isActive);
  run(3.5);
  EXPECT_TRUE(engine::Log::contains("match: boss match lost"));
  EXPECT_FALSE(engine::Log::contains("match: boss match won"));
}

TEST_F(BossMatchTest, APlayerWhoHeedsTheRoarBeatsTheBearWhichDissolvesAndLeavesItsChest) {
  playTheBearsLevel();
  auto& theBear =
      *dynamic_cast<Battle::Bear*>(game->levelController->currentLevel->bossFightArena->bosses[0]);
  const Battle::PlayerController& player = *Battle::PlayerManager::Instance()->playerController;
  // Up to the Bear and at it, backing off while it roars and swings.
  for (int frame = 0; frame < 60 * 300 && theBear.isActive; ++frame) {
    const float dx = theBear.gameObject().position().x - player.gameObject().position().x;
    const bool threat = theBear.queueAction.Head() == &theBear.raging ||
                        theBear.queueAction.Head() == &theBear.slash;
    const engine::Key towards = dx > 0.0f ? engine::Key::D : engine::Key::A;
    const engine::Key away = dx > 0.0f ? engine::Key::A : engine::Key::D;
    engine::Key want = engine::Key::Unknown;
    if (threat && std::fabs(dx) < 5.0f) want = away;
    if (!threat && std::fabs(dx) > 1.5f) want = towards;
    hold(want);
    if (!threat && frame % 10 == 0) engine::Input::injectKeyDown(engine::Key::F);
    if (frame % 10 == 1) engine::Input::injectKeyUp(engine::Key::F);
    step();
  }
  hold(engine::Key::Unknown);
  engine::Input::injectKeyUp(engine::Key::F);
  // Heeding the tell costs no life.
  EXPECT_EQ(player.lifeCount, Battle::PlayerController::kLives);
  ASSERT_FALSE(theBear.isActive);
  ASSERT_FALSE(game->finishLevel);
  run(4.1);
  EXPECT_FALSE(theBear.animatorHandle->gameObject().activeSelf());
  ASSERT_NE(theBear.groundChest, nullptr);
  EXPECT_TRUE(theBear.groundChest->gameObject().activeSelf());
  run(10.0);
  EXPECT_TRUE(game->finishLevel);
  run(1.1);
  EXPECT_TRUE(shown(ScreenName::WINBOSS));
  EXPECT_TRUE(engine::Log::contains("match: boss match won"));
}

}  // namespace
