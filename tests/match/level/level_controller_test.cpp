/*
 * Plays levels through a LevelController in the fixture's match scene. A test registers level data
 * under the path the controller will look up, loads it, moves time on with run() or step(), and
 * then reads the game state, the ready and blocker objects of the ingame screen, and the list of
 * enemies. Fighters come from the "Character" pool, so the freeing tests compare its spawned and
 * idle counts as well as that list. Deaths are either reported by calling OnEnemyDie directly or
 * caused through the test fighters' Kill.
 */
#include "match/level/level_controller.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/level/ground_item.hpp"
#include "game/player/player_controller.hpp"
#include "match/level/enemy_spawner.hpp"
#include "match/level/level_info.hpp"
#include "match/ui/screen_ui.hpp"
#include "tests/match/level/level_fixture.hpp"

namespace {

using Battle::GAMEMODE;
using Battle::GAMESTATE;
using Battle::LevelController;
using level_test::TestBot;
using level_test::TestMob;

class LevelControllerTest : public level_test::LevelTest {
 protected:
  // The path is made from game->gameMode, so a test that wants a boss level has to set the mode
  // before calling this. The template is registered first because LoadLevel looks it up by that
  // same path.
  void Load(const std::vector<std::string>& spawners, int number = 1) {
    level_test::registerLevel(LevelController::LevelPath(game->gameMode, number),
                              level_test::levelData(spawners));
    level->LoadLevel(number);
  }
  bool readyShown() const { return ingame->readyAnnouncement->activeSelf(); }
  bool blocked() const { return ingame->blocker->activeSelf(); }
};

TEST(LevelPathTest, CampaignAndBossLevelsHaveTheirOwnPaths) {
  // The campaign name has a space before the number and the boss name has none; templates must be
  // registered under exactly these strings.
  EXPECT_EQ(LevelController::LevelPath(GAMEMODE::CAMPAIGN, 3), "Level/Lv 3");
  EXPECT_EQ(LevelController::LevelPath(GAMEMODE::BOSS, 2), "Level/Boss2");
  EXPECT_EQ(LevelController::LevelPath(GAMEMODE::CAMPAIGN, 12), "Level/Lv 12");
}

// The bound is inclusive: 0 to 50 are 51 passing values, which over rolls of 0 to 99 makes 51
// chances in 100.
TEST(DropRollTest, FiftyDropsAndFiftyOneDoesNot) {
  EXPECT_TRUE(LevelController::DropRoll(0));
  EXPECT_TRUE(LevelController::DropRoll(50));
  EXPECT_FALSE(LevelController::DropRoll(51));
  EXPECT_FALSE(LevelController::DropRoll(99));
}

TEST_F(LevelControllerTest, LoadingPlacesThePlayerAndSpawnsEachSpawnersFighterUnderIt) {
  Load({"Character", "Zombie", "Character"});
  ASSERT_NE(level->currentLevel, nullptr);
  EXPECT_TRUE(level->currentLevel->gameObject().activeInHierarchy());
  EXPECT_NEAR(player->transform().position().x, -6.0f, 1e-4f);

  ASSERT_EQ(level->enemies.size(), 3u);
  const auto& spawners = level->currentLevel->enemySpawners;
  ASSERT_EQ(spawners.size(), 3u);
  // Enemies are listed in the order of their spawners, so one index pairs the fighter with the
  // spawner it came from.
  for (std::size_t i = 0; i < spawners.size(); ++i) {
    SCOPED_TRACE(i);
    Battle::Controller* enemy = level->enemies[i].get();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->transform().parent(), &spawners[i]->transform());
    EXPECT_EQ(enemy->transform().localPosition, glm::vec3(0.0f));
    EXPECT_FALSE(enemy->isActive);
    // The spawner's drawn stats went to the fighter, at full health.
    EXPECT_EQ(enemy->stats.health, spawners[i]->statsOverride.health);
    EXPECT_EQ(enemy->stats.currentHealth, enemy->stats.health);
    EXPECT_GE(enemy->stats.health, 80.0f);
  }
  // The helper filters by dynamic_cast: of the three fighters loaded, two are bots and the one in
  // the middle is a mob.
  EXPECT_EQ(enemies<TestBot>().size(), 2u);
  ASSERT_EQ(enemies<TestMob>().size(), 1u);
  EXPECT_EQ(enemies<TestMob>()[0]->initializes, 1);
  EXPECT_EQ(spawners[1]->gameObject().name(), "Zombie Spawner");
}

TEST_F(LevelControllerTest, TheCountdownReadiesThenStartsTheFight) {
  Load({"Character", "Character"});
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  EXPECT_FALSE(readyShown());
  EXPECT_TRUE(blocked());
  // The runs add up to 0.45, 0.55, 2.45 and 2.55 s, so each change is bracketed by 0.05 s on both
  // sides: the announcement at about 0.5 s and the start at about 2.5 s.
  run(0.45);
  EXPECT_FALSE(readyShown());
  run(0.1);
  EXPECT_TRUE(readyShown());
  EXPECT_TRUE(blocked());
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  for (TestBot* bot : enemies()) EXPECT_EQ(bot->activations, 0);
  run(1.9);  // 2.45 s in
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  run(0.1);
  EXPECT_EQ(game->currentState, GAMESTATE::RUNNING);
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(readyShown());
  for (TestBot* bot : enemies()) {
    EXPECT_EQ(bot->activations, 1);
    EXPECT_TRUE(bot->isActive);
  }
}

// The countdown does not force STOP on a game that is already RUNNING. One second in, only the
// blocker and the bot not yet being activated hold the fight back, so the state alone does not
// tell whether the fight has begun.
TEST_F(LevelControllerTest, ARestartArrivingRunningKeepsRunningThroughTheCountdown) {
  game->currentState = GAMESTATE::RUNNING;
  Load({"Character"});
  run(1.0);
  EXPECT_EQ(game->currentState, GAMESTATE::RUNNING);
  EXPECT_TRUE(blocked());
  EXPECT_EQ(enemies()[0]->activations, 0);
}

// There is no run() here: the state, the blocker and the bot's activation must all be settled by
// the time LoadLevel returns.
TEST_F(LevelControllerTest, ABossLevelStartsAtOnce) {
  game->gameMode = GAMEMODE::BOSS;
  Load({"Character"});
  EXPECT_EQ(game->currentState, GAMESTATE::RUNNING);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(enemies()[0]->activations, 1);
}

TEST_F(LevelControllerTest, TheMatchIsWonWhenTheLastEnemyIsGoneWhateverItsKind) {
  struct Case {
    const char* name;
    std::vector<std::string> spawners;
  };
  const Case cases[] = {{"bots only", {"Character", "Character"}},
                        {"mobs only", {"Zombie", "Zombie", "Zombie"}},
                        {"bots and mobs", {"Zombie", "Character"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one scene, as SetUp runs once per test. A finishLevel left over from the
    // previous case would fail the check that it stays false until the last enemy is gone.
    game->finishLevel = false;
    game->currentState = GAMESTATE::STOP;
    Battle::DataManager::levelSelect(4);
    Battle::DataManager::currentLevel(4);
    Load(c.spawners, 4);
    run(2.6);
    ASSERT_EQ(game->currentState, GAMESTATE::RUNNING);
    // Copied first because OnEnemyDie takes entries out of level->enemies, which would shift the
    // indices under the loop.
    std::vector<Battle::Controller*> all;
    for (const auto& h : level->enemies) all.push_back(h.get());
    // Stops one short of the end: with three mobs, i is 0 and 1, and the third is kept for the
    // call that wins the match.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
      level->OnEnemyDie(*all[i]);
      EXPECT_FALSE(game->finishLevel);
    }
    level->OnEnemyDie(*all.back());
    EXPECT_TRUE(level->enemies.empty());
    EXPECT_TRUE(game->finishLevel);
    EXPECT_EQ(game->currentState, GAMESTATE::STOP);
    EXPECT_EQ(Battle::DataManager::levelSelect(), 5);
    EXPECT_EQ(Battle::DataManager::currentLevel(), 5);
    level->FreeAll();
  }
}

TEST_F(LevelControllerTest, ABossLevelWhoseSpawnedEnemiesAllDieGivesTheBossResult) {
  game->gameMode = GAMEMODE::BOSS;
  Battle::DataManager::levelSelect(3);
  Load({"Zombie"});
  level->OnEnemyDie(*level->enemies[0].get());
  EXPECT_TRUE(game->finishLevel);
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  // Not the campaign win: the campaign does not move on.
  EXPECT_EQ(Battle::DataManager::levelSelect(), 3);
  EXPECT_TRUE(engine::Log::contains("boss match won"));
}

// The second report names a bot that is already off the list. If deaths were merely counted, two
// reports for two bots would end the match with one of them still standing.
TEST_F(LevelControllerTest, AnEnemyNotListedIsRemovedFromNothing) {
  Load({"Character", "Character"});
  Battle::Controller* first = level->enemies[0].get();
  level->OnEnemyDie(*first);
  level->OnEnemyDie(*first);
  EXPECT_EQ(level->enemies.size(), 1u);
  EXPECT_FALSE(game->finishLevel);
}

// One pause and two resumes give the counters different values, and show that a resume is passed
// on even without a new pause before it.
TEST_F(LevelControllerTest, PauseAndResumeReachEveryEnemy) {
  Load({"Character", "Zombie"});
  level->OnPause();
  level->OnResume();
  level->OnResume();
  EXPECT_EQ(enemies<TestBot>()[0]->pauses, 1);
  EXPECT_EQ(enemies<TestMob>()[0]->pauses, 1);
  EXPECT_EQ(enemies<TestBot>()[0]->resumes, 2);
}

// A good level is loaded and run past its countdown first, so that the failed load has a running
// state, a current level and a listed enemy to clear away.
TEST_F(LevelControllerTest, AMissingLevelIsLoggedAndTheGameGoesBackToTheMenu) {
  Load({"Character"}, 1);
  run(3.0);
  level->LoadLevel(99);
  EXPECT_TRUE(engine::Log::contains("\"Level/Lv 99\" does not exist; back to the menu"));
  EXPECT_EQ(level->currentLevel, nullptr);
  EXPECT_TRUE(level->enemies.empty());
  EXPECT_TRUE(level->transform().children().empty());
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  EXPECT_TRUE(ui->GetScreen(Battle::ScreenName::MENU)->gameObject().activeSelf());
  EXPECT_FALSE(ingame->gameObject().activeSelf());
  // The first level's bot went back to its pool rather than being destroyed with the level.
  EXPECT_EQ(characters().spawnedCount(), 0);
  EXPECT_EQ(characters().idleCount(), 1);
}

// This template does build an object, but one without a LevelInfo, so the refusal comes after
// instantiation and the object has to be removed again.
TEST_F(LevelControllerTest, ALevelWithoutALevelRootIsRefusedTheSameWay) {
  engine::Resources::registerTemplate("Level/Lv 2", [](engine::Scene& s, engine::Transform* p) {
    return &s.create("NotALevel", p);
  });
  level->LoadLevel(2);
  EXPECT_TRUE(engine::Log::contains("\"Level/Lv 2\" has no level root; back to the menu"));
  step();
  EXPECT_TRUE(level->transform().children().empty());
  EXPECT_EQ(level->currentLevel, nullptr);
}

// Three spawners over two loads ask for the kind, yet the count stays at 1, so what has been
// logged is remembered from one level to the next.
TEST_F(LevelControllerTest, AKindWithoutTemplateIsLoggedOnceAndSpawnsNothing) {
  Load({"Kong", "Character", "Kong"});
  EXPECT_EQ(level->enemies.size(), 1u);
  EXPECT_EQ(engine::Log::count("no \"Kong\" fighter"), 1u);
  Load({"Kong"});
  EXPECT_EQ(engine::Log::count("no \"Kong\" fighter"), 1u);
  EXPECT_TRUE(level->enemies.empty());
}

// The child is put under the level directly, with no LoadLevel, so FreeAll has to work without a
// current level. The second call shows that repeating it does no harm.
TEST_F(LevelControllerTest, FreeAllOfAnEmptyLevelOnlyClearsTheChildren) {
  scene().create("Leftover", &level->transform());
  level->FreeAll();
  level->FreeAll();
  step();
  EXPECT_TRUE(level->transform().children().empty());
  EXPECT_EQ(level->currentLevel, nullptr);
}

TEST_F(LevelControllerTest, FreeAllReturnsEveryPooledFighterIncludingTheOnesOutOfLives) {
  Load({"Character", "Zombie", "Character"});
  run(2.6);
  // One bot out of lives stays on the field, no longer listed.
  TestBot* out = enemies<TestBot>()[0];
  // Kill leaves the bot one life and takes it, and the bot reports itself to the level. It is then
  // spawned but no longer in level->enemies, so going through that list alone would not bring it
  // back.
  out->Kill(*level);
  ASSERT_EQ(level->enemies.size(), 2u);
  level->FreeAll();
  EXPECT_TRUE(level->enemies.empty());
  EXPECT_EQ(characters().spawnedCount(), 0);
  EXPECT_EQ(characters().idleCount(), 3);
  EXPECT_FALSE(out->gameObject().isDestroyed());
  EXPECT_FALSE(out->gameObject().activeSelf());
  step();
  // The pool hands out the same three fighters again, none of them freed.
  Load({"Character", "Character", "Zombie"});
  EXPECT_EQ(characters().spawnedCount(), 3);
  EXPECT_EQ(characters().idleCount(), 0);
  for (const auto& h : level->enemies) {
    ASSERT_NE(h.get(), nullptr);
    EXPECT_FALSE(h->gameObject().isDestroyed());
  }
}

// Freed 1 s in, then run 3 s more, well past the start at about 2.5 s; a countdown still pending
// would set RUNNING by then.
TEST_F(LevelControllerTest, FreeAllDuringTheCountdownStopsIt) {
  Load({"Character"});
  run(1.0);
  level->FreeAll();
  run(3.0);
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
}

TEST_F(LevelControllerTest, LoadPlayFreeAndLoadAgainAHundredTimesReusesEveryObject) {
  Load({"Character", "Zombie", "Character"});
  run(2.6);
  level->FreeAll();
  step();
  // Counted after one complete match, so the fighters that match left in the pool are part of the
  // baseline and any growth in later rounds is a leak.
  const std::size_t objects = scene().objectCount();
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    game->finishLevel = false;
    // The level number cycles 1, 2, 3, 1 and so on, so reuse has to hold across different levels
    // too.
    Load({"Character", "Zombie", "Character"}, 1 + round % 3);
    // Every tenth match is played from its countdown on, the others end early.
    const bool fought = round % 10 == 0;
    run(fought ? 2.6 : 0.1);
    ASSERT_EQ(game->currentState, fought ? GAMESTATE::RUNNING : GAMESTATE::STOP);
    auto bots = enemies<TestBot>();
    ASSERT_EQ(bots.size(), 2u);
    // One bot and the mob fall while the other bot lives, so the match is not won and FreeAll
    // meets both listed and unlisted fighters.
    bots[0]->Kill(*level);
    enemies<TestMob>()[0]->Kill(*level);
    level->FreeAll();
    // Loading keeps a RUNNING state, so it is reset by hand: round 1 expects STOP right after
    // round 0 was fought.
    game->currentState = GAMESTATE::STOP;
    step();
    ASSERT_EQ(characters().spawnedCount(), 0);
    ASSERT_EQ(characters().idleCount(), 3);
    ASSERT_EQ(scene().objectCount(), objects);
  }
}

TEST_F(LevelControllerTest, AboutHalfTheFallsDropAWeaponThatFreeAllTakesBack) {
  Load({"Character"});
  engine::Random::seed(7);
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(Battle::GroundItem::kPool);
  // 200 falls at 51 in 100 give about 102 drops; the bounds leave more than 20 on either side, and
  // the fixed seed makes the result repeatable.
  for (int i = 0; i < 200; ++i) level->SpawnItem({1.0f, 0.5f, 0.0f});
  // 51 chances in 100.
  EXPECT_GT(level->items.size(), 80u);
  EXPECT_LT(level->items.size(), 125u);
  EXPECT_EQ(pool.spawnedCount(), static_cast<int>(level->items.size()));
  // The pointer stays usable after DespawnItem because the drop goes back to its pool rather than
  // being destroyed.
  Battle::GroundItem* first = level->items.front();
  EXPECT_EQ(first->levelController, level);
  EXPECT_NEAR(first->transform().position().y, 2.5f, 0.05f);
  // A drop taken leaves the list and goes back to its pool.
  level->DespawnItem(*first);
  EXPECT_FALSE(pool.isSpawned(first->gameObject()));
  EXPECT_EQ(std::count(level->items.begin(), level->items.end(), first), 0);
  level->FreeAll();
  EXPECT_TRUE(level->items.empty());
  EXPECT_EQ(pool.spawnedCount(), 0);
}

}  // namespace
