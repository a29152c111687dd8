#include "game/boss/boss.hpp"

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/boss/archer_demon.hpp"
#include "game/boss/bear.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/boss_hitbox.hpp"
#include "game/boss/boss_template.hpp"
#include "game/boss/timed_animation_action.hpp"
#include "game/character/ai_action.hpp"
#include "game/character/animator_handle.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/ground_chest.hpp"
#include "game/player/player_manager.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_templates.hpp"
#include "sdk/core/prefs/prefs_util.hpp"
#include "tests/game/boss/boss_fixture.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace {

using Battle::Bear;
using Battle::BossFightArena;
using boss_test::CountingAction;
using rodove::sdk::PrefsUtil;

class BossTest : public boss_test::BossFixture {};

TEST_F(BossTest, PooledHealthOutlastsTheFirstBoss) {
  BossFightArena& a = arena({{"ArcherDemon", 2.0f, 100.0f}, {"ArcherDemon", 6.0f, 200.0f}});
  activate(a);
  EXPECT_EQ(a.bossCount, 2);
  EXPECT_FLOAT_EQ(a.totalHealth, 300.0f);
  a.bosses[0]->OnTakeDamage(hit(150));
  EXPECT_FLOAT_EQ(a.currentHealth, 150.0f);
  EXPECT_FLOAT_EQ(a.HealthFraction(), 0.5f);
  run(15.0);
  EXPECT_FALSE(game->finishLevel);
  a.bosses[1]->OnTakeDamage(hit(150));
  EXPECT_FLOAT_EQ(a.HealthFraction(), 0.0f);
  run(13.1);
  EXPECT_TRUE(game->finishLevel);
}

TEST_F(BossTest, TheResultComesThirteenSecondsAfterThePoolRanOutAndOnce) {
  BossFightArena& a = arena({{"ArcherDemon", 2.0f, 100.0f}, {"ArcherDemon", 6.0f, 100.0f}});
  activate(a);
  // One blow beyond the first boss's health empties the pool: the second still stands.
  a.bosses[0]->OnTakeDamage(hit(200));
  EXPECT_TRUE(a.fightFinished);
  ASSERT_TRUE(a.bosses[1]->isActive);
  run(5.0);
  // Later hits start nothing new.
  a.bosses[1]->OnTakeDamage(hit(50));
  run(7.9);
  EXPECT_FALSE(game->finishLevel);
  run(0.2);
  EXPECT_TRUE(game->finishLevel);
  EXPECT_LT(a.currentHealth, 0.0f);
}

// With no bosses the total is 0, and a plain division would give 0 / 0, a NaN that equals nothing.
// The fraction has to be 0 instead.
TEST_F(BossTest, NoTotalHealthReadsAsAnEmptyBar) {
  BossFightArena& a = arena({});
  EXPECT_FLOAT_EQ(a.HealthFraction(), 0.0f);
}

TEST_F(BossTest, AHitOnABossNoArenaSetUpIsDropped) {
  BossFightArena& a = arena({{"ArcherDemon", 2.0f, 100.0f}});
  Battle::Boss& boss = *a.bosses[0];
  boss.Active();
  boss.arena = nullptr;
  boss.OnTakeDamage(hit(40));
  EXPECT_FLOAT_EQ(boss.stats.currentHealth, 100.0f);
  EXPECT_FLOAT_EQ(a.currentHealth, 100.0f);
}

TEST_F(BossTest, ThePlayerOnTheBoxBorderStartsTheFight) {
  struct Case {
    glm::vec2 at;
    // The box is centred at (0, 4) and measures 20 x 10, so it runs from -10 to 10 in x and from
    // -1 to 9 in y. The border itself counts as inside; 10.01 and -1.1 lie just beyond it.
    bool starts;
  } cases[] = {{{10.0f, 0.0f}, true},
               {{-10.0f, 4.0f}, true},
               {{0.0f, 9.0f}, true},
               {{10.01f, 0.0f}, false},
               {{0.0f, -1.1f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "player at " << c.at.x << "," << c.at.y);
    BossFightArena& a = arena({{"ArcherDemon", 2.0f, 100.0f}});
    Battle::PlayerManager& player = playerAt(c.at);
    step();
    EXPECT_EQ(a.battleActive, c.starts);
    // Both go before the next case, so that it meets one player and one arena only.
    scene().destroy(player.gameObject());
    scene().destroy(a.gameObject());
    step();
  }
}

TEST_F(BossTest, TheTutorialShowsInTheFirstTwoFightsOnly) {
  for (int stored : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "stored count " << stored);
    // With an argument the call stores the count; without one, as below, it reads it.
    PrefsUtil::countShowTutorial(stored);
    BossFightArena& a = arena({{"ArcherDemon", 2.0f, 100.0f}}, 0.5f);
    EXPECT_FALSE(a.bosses[0]->isActive);
    Battle::PlayerManager& player = playerAt({0.0f, 0.0f});
    run(0.4);
    EXPECT_FALSE(a.bosses[0]->isActive);
    // 0.4 + 0.2 s passes the arena's delay of 0.5 s, counted from the player's entry.
    run(0.2);
    EXPECT_TRUE(a.bosses[0]->isActive);
    // Stored counts of 0 and 1 go up by one, to 1 and 2; a count of 2 stays, as no further
    // tutorial is shown.
    EXPECT_EQ(PrefsUtil::countShowTutorial(), stored <= 1 ? stored + 1 : stored);
    scene().destroy(player.gameObject());
    scene().destroy(a.gameObject());
    step();
  }
}

TEST_F(BossTest, PauseFreezesTheActionAndResumeGoesOnWhereItStood) {
  BossFightArena& a = arena({{"Bear", 2.0f, 500.0f}});
  Bear& bear = *static_cast<Bear*>(a.bosses[0]);
  ASSERT_TRUE(bear.isActive);
  CountingAction action(&bear, 2.0f);
  // With its states cleared the Bear queues no actions of its own, so the test's action is the one
  // at the head.
  bear.stateMachine.Clear();
  bear.AddAction(action);
  run(0.5);
  const float at = action.timer;
  // State and event belong together: the test plays the game manager's part and sets both, here
  // and on resuming.
  game->currentState = Battle::GAMESTATE::PAUSE;
  Battle::GameManager::onPause.raise();
  run(3.0);
  EXPECT_FLOAT_EQ(action.timer, at);
  EXPECT_EQ(bear.queueAction.Head(), &action);
  game->currentState = Battle::GAMESTATE::RUNNING;
  Battle::GameManager::OnResume.raise();
  // The timer goes on from about 0.5 to 1.5, still under its length of 2; the last second ends it.
  // Had the 3 s pause counted, it would have ended long before.
  run(1.0);
  EXPECT_GT(action.timer, at);
  run(1.0);
  EXPECT_EQ(action.exited, 1);
}

TEST_F(BossTest, StopLetsStatesChangeButNoActionAdvance) {
  BossFightArena& a = arena({{"Bear", 2.0f, 500.0f}});
  Bear& bear = *static_cast<Bear*>(a.bosses[0]);
  seenPlayer(4.0f);
  CountingAction action(&bear, 0.5f);
  bear.AddAction(action);
  // The action lasts only 0.5 s, so if STOP let it advance at all, the 3.2 s below would end it.
  game->currentState = Battle::GAMESTATE::STOP;
  ASSERT_EQ(bear.currentState(), bear.idleState());
  // The idle lasts at most 3 s, then the attack state, which holds 3 s with a target.
  run(3.2);
  EXPECT_EQ(bear.currentState(), bear.attackState());
  EXPECT_FLOAT_EQ(action.timer, 0.0f);
  EXPECT_EQ(action.exited, 0);
}

TEST_F(BossTest, ABossDyingWithThreeActionsQueuedEntersNoneOfTheOthers) {
  BossFightArena& a = arena({{"ArcherDemon", 2.0f, 100.0f}});
  Battle::Boss& boss = *a.bosses[0];
  // Activated directly, without waiting for a player to enter and the delay to pass.
  boss.Active();
  CountingAction first(&boss), second(&boss), third(&boss);
  boss.AddAction(first);
  boss.AddAction(second);
  boss.AddAction(third);
  // An action added to an empty queue is entered at once; the other two wait behind it.
  ASSERT_EQ(first.entered, 1);
  // Leaving an action normally hands over to the next one. Death must leave the running action
  // without that, or the dead boss would enter the second.
  boss.Die(false);
  EXPECT_EQ(first.exited, 1);
  EXPECT_EQ(second.entered, 0);
  EXPECT_EQ(third.entered, 0);
  EXPECT_TRUE(boss.queueAction.Empty());
  EXPECT_FALSE(boss.isActive);
  // An empty queue finishes nothing.
  boss.FinishAction();
  EXPECT_TRUE(boss.queueAction.Empty());
}

TEST_F(BossTest, TheBearRagesAtThePlayerAndItsQueueMovesOn) {
  BossFightArena& a = arena({{"Bear", 0.0f, 500.0f}});
  Bear& bear = *static_cast<Bear*>(a.bosses[0]);
  battle_test::TestFighter& player = seenPlayer(2.5f);
  for (int frame = 0; frame < 200 && bear.currentState() != bear.attackState(); ++frame) step();
  ASSERT_EQ(bear.currentState(), bear.attackState());
  EXPECT_EQ(bear.queueAction.Head(), &bear.raging);
  EXPECT_EQ(bear.Facing(), 1);
  // The raging ends with its clip and the slash follows; the slash ends with its own.
  run(bear.ragingTime + 0.1);
  EXPECT_EQ(bear.queueAction.Head(), &bear.slash);
  run(bear.slash.actionTime);
  EXPECT_NE(bear.queueAction.Head(), &bear.slash);
  // Once the clip has faded out the Bear is its own again: it may turn and run.
  run(0.2);
  EXPECT_FALSE(bear.isInteracting);
  // The next attack rages anew (at the player back where it stood: the claws threw it).
  player.movement().SetVelocityZero();
  player.gameObject().setPosition({2.5f, 0.0f, 0.0f});
  bool ragesAgain = false;
  for (int frame = 0; frame < 1200 && !ragesAgain; ++frame) {
    step();
    ragesAgain = bear.queueAction.Head() == &bear.raging;
  }
  EXPECT_TRUE(ragesAgain);
}

TEST_F(BossTest, TheBearsClawsLandAfterItsRoarOnlyOnWhoStaysInReach) {
  struct Case {
    const char* what;
    float stepsAwayTo;
    std::size_t hits;
  } cases[] = {{"stays", 2.5f, 1u}, {"steps away during the roar", 7.0f, 0u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BossFightArena& a = arena({{"Bear", 0.0f, 500.0f}});
    Bear& bear = *static_cast<Bear*>(a.bosses[0]);
    battle_test::TestFighter& player = seenPlayer(2.5f);
    for (int frame = 0; frame < 200 && bear.queueAction.Head() != &bear.raging; ++frame) step();
    ASSERT_EQ(bear.queueAction.Head(), &bear.raging);
    run(bear.ragingTime - 0.1);
    // The roar itself hurts nobody: it is the tell.
    EXPECT_TRUE(player.reactions.empty());
    player.gameObject().setPosition({c.stepsAwayTo, 0.0f, 0.0f});
    run(0.1 + bear.slash.actionTime);
    ASSERT_EQ(player.reactions.size(), c.hits);
    if (c.hits > 0) {
      EXPECT_EQ(player.reactions[0].damage, bear.stats.damage);
      EXPECT_FLOAT_EQ(player.reactions[0].hitDirection.x, 1.0f);
    }
    scene().destroy(player.gameObject());
    scene().destroy(a.gameObject());
    step();
  }
}

TEST_F(BossTest, TheBearRunsAtATargetOutOfReachThenStrikes) {
  BossFightArena& a = arena({{"Bear", 0.0f, 500.0f}});
  Bear& bear = *static_cast<Bear*>(a.bosses[0]);
  seenPlayer(7.0f);
  for (int frame = 0; frame < 200 && bear.currentState() != bear.chaseState(); ++frame) step();
  ASSERT_EQ(bear.currentState(), bear.chaseState());
  const float from = bear.gameObject().position().x;
  for (int frame = 0; frame < 200 && bear.queueAction.Head() != &bear.raging; ++frame) step();
  EXPECT_EQ(bear.queueAction.Head(), &bear.raging);
  EXPECT_GT(bear.gameObject().position().x, from + 2.0f);
}

TEST_F(BossTest, TheDemonArcherLoosesArrowsPastTheBearAtThePlayer) {
  Battle::registerWeaponTemplates();
  BossFightArena& a = arena({{"ArcherDemon", 0.0f, 500.0f}, {"Bear", 3.0f, 500.0f}});
  activate(a);
  Battle::Boss& archer = *a.bosses[0];
  Battle::Boss& bear = *a.bosses[1];
  // The Bear only stands in the arrows' way.
  bear.isActive = false;
  battle_test::TestFighter& player = seenPlayer(8.0f);
  for (int frame = 0; frame < 600 && player.reactions.size() < 2; ++frame) step();
  ASSERT_EQ(player.reactions.size(), 2u);
  EXPECT_EQ(player.reactions[0].damage, archer.stats.damage);
  EXPECT_EQ(player.reactions[0].characterType, Battle::CharacterType::Boss);
  EXPECT_FLOAT_EQ(bear.stats.currentHealth, 500.0f);
  EXPECT_FLOAT_EQ(a.currentHealth, a.totalHealth);
}

TEST_F(BossTest, ABossReactsToHitsAndAtNoHealthFallsDissolvesAndOpensItsChest) {
  for (const char* kind : {"Bear", "ArcherDemon"}) {
    SCOPED_TRACE(kind);
    BossFightArena& a = arena({{kind, 0.0f, 100.0f}});
    activate(a);
    Battle::Boss& boss = *a.bosses[0];
    const engine::Animator& animator = *boss.animatorHandle->animator;
    boss.OnTakeDamage(hit(40));
    step();
    EXPECT_TRUE(boss.isActive);
    EXPECT_EQ(shownState(animator, Battle::Boss::kBaseLayer), "Hit");
    boss.OnTakeDamage(hit(60));
    EXPECT_FALSE(boss.isActive);
    // The dissolve has begun: its first frame ran with the death.
    EXPECT_NEAR(boss.dissolve, Battle::Boss::kDissolveStart, 0.05f);
    step();
    EXPECT_EQ(shownState(animator, Battle::Boss::kActionLayer), "Die");
    // A fallen boss takes no more hits.
    boss.OnTakeDamage(hit(10));
    EXPECT_FLOAT_EQ(a.currentHealth, 0.0f);
    run(4.1);
    EXPECT_FALSE(boss.animatorHandle->gameObject().activeSelf());
    ASSERT_NE(boss.groundChest, nullptr);
    EXPECT_TRUE(boss.groundChest->gameObject().activeSelf());
    scene().destroy(a.gameObject());
    step();
  }
}

TEST_F(BossTest, TheBossLevelsBuildTheirArenaAndBosses) {
  Battle::LevelTemplates::Register();
  struct Case {
    const char* path;
    std::vector<std::string> bosses;
  } cases[] = {{"Level/Boss1", {"Bear"}},
               {"Level/Boss2", {"ArcherDemon", "Bear"}},
               {"Level/Boss3", {"NineTailFox"}},
               {"Level/Boss4", {"Renek"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::GameObject* root = engine::Resources::instantiate(c.path);
    ASSERT_NE(root, nullptr);
    auto* a = root->getInChildren<BossFightArena>(true);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->bosses.size(), c.bosses.size());
    for (std::size_t i = 0; i < c.bosses.size(); ++i) {
      EXPECT_EQ(a->bosses[i]->gameObject().name(), c.bosses[i]);
      EXPECT_EQ(a->bosses[i]->characterType, Battle::CharacterType::Boss);
    }
    a->Initialize();
    EXPECT_GT(a->totalHealth, 0.0f);
    scene().destroy(*root);
    step();
  }
}

TEST_F(BossTest, TheDissolveGoesOnThroughAPauseAndHidesTheModel) {
  BossFightArena& a = arena({{"ArcherDemon", 2.0f, 100.0f}});
  Battle::Boss& boss = *a.bosses[0];
  boss.Active();
  boss.Die(false);
  EXPECT_FLOAT_EQ(boss.dissolve, Battle::Boss::kDissolveStart);
  run(1.0);
  game->currentState = Battle::GAMESTATE::PAUSE;
  Battle::GameManager::onPause.raise();
  run(2.0);
  EXPECT_LT(boss.dissolve, 0.6f);
  EXPECT_TRUE(boss.animatorHandle->gameObject().activeSelf());
  // The template's chest waits hidden until the dissolve is over.
  Battle::GroundChest* chest = boss.groundChest;
  ASSERT_NE(chest, nullptr);
  EXPECT_FALSE(chest->gameObject().activeSelf());
  // The chest opens where the boss fell (it is thrown from there, a random way).
  for (int frame = 0; frame < 72 && !chest->gameObject().activeSelf(); ++frame) step();
  EXPECT_NEAR(chest->transform().position().x, boss.transform().position().x, 0.5f);
  run(0.2);
  EXPECT_LE(boss.dissolve, 0.0f);
  EXPECT_FALSE(boss.animatorHandle->gameObject().activeSelf());
  EXPECT_TRUE(chest->gameObject().activeSelf());
  EXPECT_EQ(chest->numOfCoin, 25);
  EXPECT_TRUE(boss.explosionFX->isEmitting());
}

TEST_F(BossTest, AHitboxMirrorsItsOffsetByTheFacing) {
  BossFightArena& a = arena({{"ArcherDemon", 0.0f, 100.0f}});
  Battle::Boss& boss = *a.bosses[0];
  seenPlayer(2.0f);
  step();
  // Facing right, the box lies 2 ahead, over the fighter at x 2. After the flip the same offset
  // points to x -2, where nobody stands, so the hit count falls to 0.
  const Battle::BossHitbox box{.offset = {2.0f, 1.0f}, .size = {1.0f, 2.0f}};
  ASSERT_EQ(boss.Facing(), 1);
  EXPECT_EQ(Battle::FireHitbox(boss, box), 1);
  boss.Flip();
  EXPECT_EQ(Battle::FireHitbox(boss, box), 0);
}

TEST_F(BossTest, TurningToATargetMirrorsTheFlatModelAndHalfWayShowsItEdgeOn) {
  BossFightArena& a = arena({{"ArcherDemon", 0.0f, 100.0f}});
  Battle::Boss& boss = *a.bosses[0];
  // A reference, so it shows the current scale after each turn below.
  const glm::vec3& scale = boss.animatorHandle->transform().localScale;
  const float height = std::fabs(scale.y);
  ASSERT_EQ(boss.Facing(), 1);
  EXPECT_NEAR(scale.x, std::sin(glm::radians(boss.yawRight)) * height, 1e-4f);
  engine::Transform& target = scene().create("Target").transform();
  struct Case {
    float targetX;
    float snap;
    int facing;
    float yaw;
  } cases[] = {{-3.0f, 1.0f, -1, 270.0f},
               // Equal x keeps the facing.
               {0.0f, 1.0f, -1, 270.0f},
               {3.0f, 0.5f, 1, 185.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target at " << c.targetX << ", snap " << c.snap);
    target.localPosition = {c.targetX, 0.0f, 0.0f};
    boss.HandleLockTarget(target, c.snap);
    EXPECT_EQ(boss.Facing(), c.facing);
    EXPECT_NEAR(boss.modelYaw, c.yaw, 1e-3f);
    EXPECT_NEAR(scale.x, std::sin(glm::radians(c.yaw)) * height, 1e-4f);
  }
}

TEST_F(BossTest, ABossTheLevelTurnsLeftStartsFacingLeft) {
  BossFightArena& a = Battle::BossTemplate::BuildArena(
      scene(), *level,
      testing_support::contentRecord(
          R"({"bosses": [{"kind": "ArcherDemon", "content": "bosses/archer_demon.json",)"
          R"( "facing": -1}]})",
          "test arena"));
  a.Initialize();
  EXPECT_EQ(a.bosses[0]->Facing(), -1);
  EXPECT_LT(a.bosses[0]->animatorHandle->transform().localScale.x, 0.0f);
}

TEST_F(BossTest, EachBossPlaysItsOwnClipsAndNoneOfTheOthers) {
  BossFightArena& a = arena({{"Bear", 0.0f, 100.0f}, {"ArcherDemon", 6.0f, 100.0f}});
  const engine::Animator& bear = *a.bosses[0]->animatorHandle->animator;
  const engine::Animator& archer = *a.bosses[1]->animatorHandle->animator;
  constexpr int kAction = Battle::Boss::kActionLayer;
  for (const char* shared : {"Empty", "Die"}) {
    EXPECT_TRUE(bear.hasState(shared, kAction)) << shared;
    EXPECT_TRUE(archer.hasState(shared, kAction)) << shared;
  }
  EXPECT_TRUE(bear.hasState("Hit", Battle::Boss::kBaseLayer));
  EXPECT_TRUE(archer.hasState("Hit", Battle::Boss::kBaseLayer));
  EXPECT_TRUE(bear.hasState("BearRagingStart", kAction));
  EXPECT_TRUE(bear.hasState("Slash", kAction));
  EXPECT_FALSE(bear.hasState("Shoot", kAction));
  EXPECT_TRUE(archer.hasState("Shoot", kAction));
  EXPECT_FALSE(archer.hasState("BearRagingStart", kAction));
  EXPECT_FALSE(archer.hasState("Slash", kAction));
}

TEST_F(BossTest, ABossOfAKindNoLineOfTheTableNamesIsLoggedWithTheKindsAndLeftOut) {
  BossFightArena& a = Battle::BossTemplate::BuildArena(
      scene(), *level,
      testing_support::contentRecord(
          R"({"bosses": [{"kind": "Dragon", "content": "bosses/bear.json"},)"
          R"( {"kind": "ArcherDemon", "content": "bosses/archer_demon.json"}]})",
          "test arena"));
  ASSERT_EQ(a.bosses.size(), 1u);
  EXPECT_EQ(a.bosses[0]->gameObject().name(), "ArcherDemon");
  EXPECT_TRUE(engine::Log::contains("no boss class 'Dragon' (one of Bear, ArcherDemon"));
}

TEST_F(BossTest, ATimedActionEndsWhenItsTimeRunsDown) {
  BossFightArena& a = arena({{"ArcherDemon", 0.0f, 100.0f}});
  Battle::Boss& boss = *a.bosses[0];
  boss.Active();
  Battle::TimedAnimationAction slash(&boss, "Slash", 0.5f);
  // Queued behind the slash to show when it ends: not yet at 0.45 s, but by 0.55 s, once its 0.5 s
  // are over.
  CountingAction next(&boss);
  boss.AddAction(slash);
  boss.AddAction(next);
  run(0.45);
  EXPECT_EQ(next.entered, 0);
  run(0.1);
  EXPECT_EQ(next.entered, 1);
}

}  // namespace

TEST_F(BossTest, LeapsLandShortOfTheTargetOnTheFacedSideAndWithinTheLimits) {
  Battle::Boss& boss = bossInPlay();
  boss.xMin = -5.0f;
  boss.xMax = 5.0f;
  engine::Transform& target = scene().create("Target").transform();
  struct Case {
    float targetX;
    int facing;
    float landing;
  } cases[] = {{0.0f, 1, -3.0f}, {0.0f, -1, 3.0f}, {-4.0f, 1, -5.0f},
               {4.0f, -1, 5.0f}, {9.0f, 1, 5.0f},  {-9.0f, -1, -5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target at " << c.targetX << ", facing " << c.facing);
    if (boss.Facing() != c.facing) boss.Flip();
    target.localPosition = {c.targetX, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(boss.LandingBeside(target, 3.0f), c.landing);
  }
  // Limits the wrong way round give the upper one.
  boss.xMin = 2.0f;
  boss.xMax = 1.0f;
  EXPECT_FLOAT_EQ(boss.ClampToLimits(0.0f), 1.0f);
}

TEST_F(BossTest, TheLimitsComeFromTheBossFileAndAreNoneWithoutThem) {
  BossFightArena& a = arena({{"ArcherDemon", 0.0f, 100.0f}});
  EXPECT_FLOAT_EQ(a.bosses[0]->ClampToLimits(-1.0e6f), -1.0e6f);
  EXPECT_FLOAT_EQ(a.bosses[0]->ClampToLimits(1.0e6f), 1.0e6f);
  engine::GameObject& root = scene().create("Limited", nullptr, false);
  Battle::Boss& limited = root.add<Battle::ArcherDemon>();
  Battle::BossTemplate::AssembleBody(
      scene(), limited,
      testing_support::contentRecord(R"({"controller": {"xMin": -7.5, "xMax": 6.25}})",
                                     "limited boss"));
  EXPECT_FLOAT_EQ(limited.xMin, -7.5f);
  EXPECT_FLOAT_EQ(limited.xMax, 6.25f);
}
