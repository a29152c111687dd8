#include "game/bot/ai_character.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/bot/attack_state.hpp"
#include "game/bot/chase_target_state.hpp"
#include "game/bot/jump_action.hpp"
#include "game/bot/patrol_state.hpp"
#include "game/character/combat.hpp"
#include "game/common/sprite_bar.hpp"
#include "tests/game/bot/bot_fixture.hpp"

namespace {

using Battle::AICharacter;
using battle_test::BotFixture;
using battle_test::makeFighter;

// A fighter the bots can see: a hit collider on the player's layer.
battle_test::FighterOptions target(float x, float y) {
  battle_test::FighterOptions o = battle_test::atPosition(x, y);
  o.hitLayer = Battle::GameLayers::kPlayer;
  return o;
}

Battle::DamageInfo killingBlow(int damage = 1000) {
  Battle::DamageInfo info;
  info.damage = damage;
  info.idSender = 9999;
  info.hitDirection = {1.0f, 0.0f};
  info.stunTime = 0.1f;
  return info;
}

// Table cases stand this far apart on the floor, out of each other's sight and search.
constexpr float kCaseSpacing = 40.0f;

class AICharacterTest : public BotFixture {};

TEST_F(AICharacterTest, InitializeSetsUpAWaitingPatrollerWithARecordAndAFullBar) {
  AICharacter& bot = spawnBot({0.0f, 0.0f}, false);
  EXPECT_FALSE(bot.isActive);
  EXPECT_EQ(bot.currentState(), bot.patrolState());
  EXPECT_EQ(bot.currentState()->stateName, "Idle");
  EXPECT_EQ(bot.chaseTarget()->stateName, "Chase");
  EXPECT_EQ(bot.attackState()->stateName, "Attack");
  EXPECT_EQ(bot.infoCharacter.id, bot.gameObject().instanceId());
  EXPECT_FALSE(bot.infoCharacter.characterName.empty());
  EXPECT_FALSE(bot.infoCharacter.isPlayer);
  EXPECT_EQ(bot.infoCharacter.lifeCount, 3);
  EXPECT_NE(bot.infoCharacter.skin.skinName, Battle::DataManager::currentSkin());
  // Fists reach 1 unit: the range is kept squared.
  EXPECT_FLOAT_EQ(bot.attackRange, 1.0f);
  ASSERT_NE(bot.healthBar, nullptr);
  EXPECT_FLOAT_EQ(bot.healthBar->fillbar->localScale.x, 1.0f);
  // Inactive: the match ticks leave it standing.
  const glm::vec3 at = bot.transform().position();
  run(1.0);
  EXPECT_NEAR(bot.transform().position().x, at.x, 1e-3f);
}

TEST_F(AICharacterTest, SeesFightersInsideItsViewBoxOnly) {
  AICharacter& bot = spawnBot({0.0f, 0.0f});
  stopThinking(bot);
  face(bot, 1);
  // The box: centre 3 ahead and 1 up, 10 x 4.
  struct Case {
    glm::vec2 at;
    bool seen;
  } cases[] = {{{2.0f, 0.0f}, true},   {{7.5f, 0.0f}, true},  {{9.0f, 0.0f}, false},
               {{-3.0f, 0.0f}, false}, {{3.0f, 4.0f}, false}, {{-1.5f, 0.0f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fighter at " << c.at.x << "," << c.at.y);
    auto& other = makeFighter(scene(), target(c.at.x, c.at.y));
    step();
    EXPECT_EQ(bot.CheckHasTargetInView(), c.seen);
    scene().destroy(other.gameObject());
    step();
  }
  // Facing the other way mirrors the box.
  bot.Turn();
  auto& behind = makeFighter(scene(), target(-4.0f, 0.0f));
  step();
  ASSERT_NE(bot.GetFirstTargetInView(), nullptr);
  EXPECT_TRUE(behind.core->combat->IsSelfCollider(*bot.GetFirstTargetInView()));
}

TEST_F(AICharacterTest, NeverSeesItselfAndHoldsAtMostFiveInView) {
  AICharacter& bot = spawnBot({0.0f, 0.0f});
  stopThinking(bot);
  face(bot, 1);
  step();
  EXPECT_FALSE(bot.CheckHasTargetInView());
  for (int i = 0; i < 7; ++i) makeFighter(scene(), target(1.0f + 0.5f * i, 0.0f));
  step();
  int seen = 0;
  for (engine::Collider* c : bot.GetTargetInView()) seen += c ? 1 : 0;
  // The five slots may hold the bot's own hit collider, which is taken out.
  EXPECT_GE(seen, 4);
  EXPECT_LE(seen, 5);
}

TEST_F(AICharacterTest, ASightingBetweenTwoRefreshesWaitsForTheNextRefresh) {
  AICharacter& bot = spawnBot({0.0f, 0.0f});
  step();  // the first refresh frame, nothing in view
  ASSERT_EQ(bot.currentState(), bot.patrolState());
  // In view whichever way the bot faces, and it walks nowhere.
  bot.speed = 0.0f;
  makeFighter(scene(), target(bot.transform().position().x, 0.0f));
  run(1.0);
  EXPECT_EQ(bot.currentState(), bot.patrolState());
  run(1.1);
  EXPECT_NE(bot.currentState(), bot.patrolState());
}

TEST_F(AICharacterTest, ChaseTurnsOnlyPastATenthOfTheDirection) {
  AICharacter& bot = spawnBot({0.0f, 0.0f});
  makeFighter(scene(), target(0.3f, 3.0f));  // nearly straight above: d.x about 0.1
  step();
  auto& chase = *bot.chaseTarget();
  bot.SwitchState(chase);
  chase.currentDirection = -1;
  face(bot, -1);  // facing left, the target a little to the right
  step();
  EXPECT_EQ(chase.currentDirection, -1);
  EXPECT_EQ(bot.Facing(), -1);
}

TEST_F(AICharacterTest, ChaseRunsAtTheTargetAndAttacksOnlyInReachAndNotFromBelow) {
  struct Case {
    glm::vec2 at;
    bool attacks;
  } cases[] = {{{0.7f, 0.0f}, true},
               {{0.7f, -0.15f}, true},
               {{0.5f, -0.3f}, false},  // more than 0.2 below
               {{2.5f, 0.0f}, false}};  // out of reach
  // Each case stands apart on the long floor, out of the others' view.
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target at " << c.at.x << "," << c.at.y);
    x += kCaseSpacing;
    AICharacter& bot = spawnBot({x, 0.0f});
    stopThinking(bot);
    run(0.3);  // standing on the floor
    const glm::vec3 feet = bot.transform().position();
    auto& other = makeFighter(scene(), target(feet.x + c.at.x, 0.0f));
    // Kinematic: it stays where it is put, floor or no floor.
    other.core->movement->SetBodyType(engine::BodyType::Kinematic);
    other.transform().setPosition({feet.x + c.at.x, feet.y + c.at.y, 0.0f});
    step();
    bot.SwitchState(*bot.chaseTarget());
    // One physics step: the chase decides with the bot still where it stands.
    step(0.02);
    EXPECT_EQ(bot.currentState() == bot.attackState(), c.attacks);
  }
}

TEST_F(AICharacterTest, AttackSwingsAtATargetInReachAndGivesUpWhenItLeaves) {
  AICharacter& bot = spawnBot({0.0f, 0.0f});
  auto& other = makeFighter(scene(), target(0.8f, 0.0f));
  step();
  bot.SwitchState(*bot.attackState());
  run(1.0);
  EXPECT_FALSE(other.reactions.empty());
  // Out of sight (its hit collider hidden): nothing in view is in reach any more.
  other.core->Deactive();
  run(1.5);
  EXPECT_NE(bot.currentState(), bot.attackState());
}

struct PlatformCase {
  float top;
  float x;    // the platform's centre
  int jumps;  // queued; 0: the bot turned about
};

TEST_F(AICharacterTest, PlatformSearchPicksOneOrTwoJumpsByHeightOrTurns) {
  const PlatformCase cases[] = {{1.5f, 3.0f, 1}, {2.0f, 3.0f, 1}, {2.5f, 3.0f, 2}, {3.0f, 3.0f, 2},
                                {3.5f, 3.0f, 0}, {0.0f, 4.0f, 1}, {0.0f, 9.0f, 2}};
  float x = 0.0f;
  for (const PlatformCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "platform top " << c.top << " at x " << c.x);
    x += kCaseSpacing;
    AICharacter& bot = spawnBot({x, 0.0f});
    stopThinking(bot);
    face(bot, 1);
    // A plank whose top is c.top (0: level with the floor, so only its distance counts).
    battle_test::groundBox(scene(), {x + c.x, c.top - 0.2f}, {2.0f, 0.4f});
    step();
    bot.patrolState()->LookForNewPlatform();
    auto* head = dynamic_cast<Battle::JumpAction*>(bot.queueAction.Head());
    if (c.jumps == 0) {
      EXPECT_EQ(head, nullptr);
      EXPECT_EQ(bot.Facing(), -1);
    } else {
      ASSERT_NE(head, nullptr);
      EXPECT_EQ(head->jumpCount, c.jumps);
      EXPECT_EQ(bot.Facing(), 1);
    }
  }
}

TEST_F(AICharacterTest, NothingAheadToClimbTurnsTheBotAbout) {
  AICharacter& bot = spawnBot({0.0f, 0.0f});
  stopThinking(bot);
  face(bot, 1);
  step();
  bot.patrolState()->LookForNewPlatform();
  EXPECT_TRUE(bot.queueAction.Empty());
  EXPECT_EQ(bot.Facing(), -1);
}

TEST_F(AICharacterTest, OneJumpReachesTwoUnitsUpAndTwoJumpsThree) {
  float x = 0.0f;
  for (float top : {2.0f, 3.0f}) {
    SCOPED_TRACE(testing::Message() << "platform top " << top);
    x += kCaseSpacing;
    AICharacter& bot = spawnBot({x, 0.0f});
    stopThinking(bot);
    face(bot, 1);
    battle_test::groundBox(scene(), {x + 3.5f, top - 0.2f}, {3.0f, 0.4f});
    step();
    bot.patrolState()->LookForNewPlatform();
    ASSERT_FALSE(bot.queueAction.Empty());
    // Run at it while the jumps play out, as the patrol does.
    for (int i = 0; i < 120; ++i) {
      const bool short_of_it = bot.transform().position().x < x + 3.0f;
      movement(bot).SetVelocityX(short_of_it ? bot.speed : 0.0f);
      step();
    }
    EXPECT_NEAR(bot.transform().position().y, top, 0.15f);
    EXPECT_TRUE(bot.IsOnGround());
  }
}

TEST_F(AICharacterTest, AtAWallTheChaseQueuesAJumpEveryStepButKeepsEightAtMost) {
  AICharacter& bot = spawnBot({0.0f, 0.0f});
  battle_test::groundBox(scene(), {1.0f, 3.0f}, {0.4f, 6.0f});
  makeFighter(scene(), target(4.0f, 0.0f));
  stopThinking(bot);
  face(bot, 1);
  step();
  for (int i = 0; i < 12; ++i) bot.chaseTarget()->UpdatePhysic();
  EXPECT_EQ(bot.queueAction.Count(), AICharacter::kMaxQueuedActions);
  // Each queued jump still runs in turn, 0.3 s apart: all are done within 8 x 0.3 s.
  run(8 * Battle::JumpAction::kJumpInterval + 0.1);
  EXPECT_TRUE(bot.queueAction.Empty());
}

TEST_F(AICharacterTest, PauseFreezesTheBotAndStopRunsOnlyItsCore) {
  AICharacter& bot = spawnBot({0.0f, 0.0f});
  makeFighter(scene(), target(5.0f, 0.0f));
  run(0.5);
  game->currentState = Battle::GAMESTATE::PAUSE;
  bot.Pause();
  const glm::vec3 at = bot.transform().position();
  const float refresh = bot.refreshTimer;
  run(3.0);
  EXPECT_EQ(bot.transform().position(), at);
  EXPECT_FLOAT_EQ(bot.refreshTimer, refresh);
  game->currentState = Battle::GAMESTATE::STOP;
  bot.Resume();
  Battle::State* state = bot.currentState();
  run(3.0);
  EXPECT_EQ(bot.currentState(), state);
  EXPECT_NE(bot.refreshTimer, refresh);
}

TEST_F(AICharacterTest, ThreeDeathsGiveTwoRespawnsWithAShieldThenTheBotStaysDown) {
  AICharacter& bot = spawnBot({2.0f, 0.0f});
  // The level's only enemy: its end ends the match.
  level->AddEnemy(bot);
  run(0.5);
  for (int death = 1; death <= 2; ++death) {
    SCOPED_TRACE(testing::Message() << "death " << death);
    bot.core->combat->TakeDamage(killingBlow());
    EXPECT_FALSE(bot.isActive);
    EXPECT_EQ(bot.lifeCount, 3 - death);
    EXPECT_EQ(bot.infoCharacter.lifeCount, 3 - death);
    const double died = engine::Time::time();
    while (!bot.isActive) step();
    EXPECT_NEAR(engine::Time::time() - died, 2.0, 0.02);
    EXPECT_TRUE(bot.isInvincible);
    EXPECT_TRUE(bot.shieldFX->activeSelf());
    EXPECT_NEAR(bot.transform().position().x, 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(bot.stats.currentHealth, bot.stats.health);
    // The shield holds for 1 s: hits in it change nothing.
    bot.core->combat->TakeDamage(killingBlow());
    EXPECT_TRUE(bot.isActive);
    while (bot.isInvincible) step();
    EXPECT_NEAR(engine::Time::time() - died, 3.0, 0.02);
    EXPECT_FALSE(bot.shieldFX->activeSelf());
    EXPECT_EQ(level->enemies.size(), 1u);
    EXPECT_FALSE(game->finishLevel);
  }
  bot.core->combat->TakeDamage(killingBlow());
  EXPECT_TRUE(level->enemies.empty());
  EXPECT_TRUE(game->finishLevel);
  EXPECT_EQ(bot.lifeCount, 0);
  EXPECT_TRUE(bot.infoCharacter.isDie);
  EXPECT_EQ(bot.currentState(), nullptr);
  run(5.0);
  EXPECT_FALSE(bot.isActive);
  EXPECT_TRUE(bot.healthBar->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(bot.healthBar->fillbar->localScale.x, 0.0f);
}

TEST_F(AICharacterTest, AfterItsLastDeathTheBodyLiesOnTheGroundWhereItFell) {
  struct Case {
    const char* name;
    float height;
  };
  float x = 0.0f;
  for (const Case c : {Case{"on the ground", 0.0f}, Case{"in a jump", 2.0f}}) {
    SCOPED_TRACE(c.name);
    x += kCaseSpacing;
    AICharacter& bot = spawnBot({x, 0.0f});
    stopThinking(bot);
    run(0.5);
    for (int death = 1; death < AICharacter::kLives; ++death) {
      bot.core->combat->TakeDamage(killingBlow());
      while (!bot.isInvincible) step();
      while (bot.isInvincible) step();
    }
    stopThinking(bot);
    bot.transform().setPosition({x, c.height, 0.0f});
    step();
    bot.core->combat->TakeDamage(killingBlow());
    ASSERT_EQ(bot.lifeCount, 0);
    run(20.0);
    const glm::vec3 body = bot.transform().position();
    EXPECT_NEAR(body.y, 0.0f, 0.05f);
    EXPECT_NEAR(body.x, x, 0.5f);
  }
}

TEST_F(AICharacterTest, AKillPaysTheHitsOwnerAndAScoreIsKept) {
  AICharacter& bot = spawnBot({2.0f, 0.0f});
  AICharacter& killer = spawnBot({-2.0f, 0.0f});
  run(0.2);
  Battle::DamageInfo blow = killingBlow();
  blow.owner = killer.handleAs<Battle::Controller>();
  bot.core->combat->TakeDamage(blow);
  EXPECT_EQ(killer.infoCharacter.score, AICharacter::kKillReward);
}

TEST_F(AICharacterTest, ARespawnedBotHoldsItsFirstWeaponAgain) {
  AICharacter& bot = spawnBot({0.0f, 0.0f});
  run(0.2);
  bot.EquipWeapon("Weapon/Sword");
  ASSERT_NE(bot.character->currentWeapon, nullptr);
  const float swordReach = bot.character->currentWeapon->attackRange;
  bot.core->combat->TakeDamage(killingBlow());
  run(2.1);
  ASSERT_TRUE(bot.isActive);
  EXPECT_NE(bot.character->currentWeapon->attackRange, swordReach);
}

TEST_F(AICharacterTest, ABotTakenBackMidRespawnStaysInThePool) {
  AICharacter& bot = spawnBot({0.0f, 0.0f});
  run(0.2);
  bot.core->combat->TakeDamage(killingBlow());
  pool().despawn(bot.gameObject());
  run(4.0);
  EXPECT_FALSE(pool().isSpawned(bot.gameObject()));
  EXPECT_FALSE(bot.gameObject().activeSelf());
  EXPECT_FALSE(bot.isActive);
  // Taken out again it starts afresh, with no respawn left over from before.
  AICharacter& again = spawnBot({5.0f, 0.0f});
  EXPECT_EQ(&again, &bot);
  EXPECT_EQ(again.lifeCount, 3);
  EXPECT_FALSE(again.isInvincible);
}

TEST_F(AICharacterTest, ABotDestroyedWithItsLevelLeavesThePool) {
  engine::GameObject& level = scene().create("Level");
  engine::GameObject* o = pool().spawn(Battle::BotTemplate::kTemplateName, {0.0f, 0.0f, 0.0f},
                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &level.transform());
  auto& bot = *o->get<AICharacter>();
  bot.Initialize();
  bot.Active();
  run(0.2);
  for (int i = 0; i < 3; ++i) {
    bot.core->combat->TakeDamage(killingBlow());
    run(3.5);
  }
  ASSERT_EQ(bot.lifeCount, 0);
  scene().destroy(level);
  step();
  EXPECT_EQ(pool().spawnedCount(), 0);
  EXPECT_EQ(pool().idleCount(), 0);
}

}  // namespace
