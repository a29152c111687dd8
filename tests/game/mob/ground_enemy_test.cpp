#include "game/mob/ground_enemy.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/damage_numbers.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/bot/ai_character.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/character.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_animation.hpp"
#include "game/character/movement.hpp"
#include "game/character/weapon.hpp"
#include "game/mob/basic_attack_state.hpp"
#include "game/mob/creeper.hpp"
#include "game/mob/creeper_explode_state.hpp"
#include "game/mob/kong.hpp"
#include "game/mob/piglet.hpp"
#include "game/mob/piglet_attack_state.hpp"
#include "game/mob/skeleton.hpp"
#include "tests/game/mob/mob_fixture.hpp"

namespace {

using Battle::GroundEnemy;
using battle_test::MobFixture;
using battle_test::TestFighter;

class GroundEnemyTest : public MobFixture {};

TEST_F(GroundEnemyTest, EveryKindComesFromThePoolUnderItsName) {
  float x = 0.0f;
  // Earlier kinds stay in play while later ones spawn, so they are kept 30 units apart.
  for (std::string_view kind : Battle::MobTemplate::kKinds) {
    SCOPED_TRACE(std::string(kind));
    GroundEnemy& mob = spawnMob(std::string(kind), {x, 0.0f});
    x += 30.0f;
    EXPECT_EQ(mob.gameObject().name(), kind);
    EXPECT_EQ(mob.characterType, Battle::CharacterType::Mob);
    ASSERT_NE(mob.character, nullptr);
    EXPECT_NE(mob.character->currentWeapon, nullptr);
    ASSERT_NE(mob.currentState(), nullptr);
  }
}

TEST_F(GroundEnemyTest, SeesOtherFightersButNeverAnotherMob) {
  // The two mobs face each other 2 units apart. The player found further down stands at 3, so it
  // is not distance that hides the spider from the zombie.
  GroundEnemy& zombie = spawnMob("Zombie", {0.0f, 0.0f}, 1);
  spawnMob("Spider", {2.0f, 0.0f}, -1);
  step();
  EXPECT_EQ(zombie.GetFirstTargetInView(), nullptr);
  stepFrames(30);
  EXPECT_EQ(zombie.currentState(), zombie.patrol);

  TestFighter& player = target(3.0f);
  step();
  engine::Collider* seen = zombie.GetFirstTargetInView();
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(&seen->gameObject(), &player.core->combat->gameObject());
}

// The state's timer runs down and jumps up again when a step is asked for, so each rise counts as
// one swing. The 120 frames make 2 seconds: attackSpeed 1 gives a period of 1 s and 2 swings,
// attackSpeed 2 gives 0.5 s and 4 swings.
TEST_F(GroundEnemyTest, AsksForAComboStepAttackSpeedTimesASecond) {
  struct Case {
    float attackSpeed;
    float period;
  };
  for (const Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}}) {
    SCOPED_TRACE(c.attackSpeed);
    GroundEnemy& mob = spawnMob("Zombie", {c.attackSpeed * 40.0f, 0.0f});
    mob.attackSpeed = c.attackSpeed;
    const glm::vec3 spot(c.attackSpeed * 40.0f + 0.8f, 0.0f, 0.0f);
    TestFighter& player = target(spot.x);
    // Entered directly, past patrol and chase, so that the count starts from the state's own first
    // wait.
    mob.SwitchState(*mob.attackState);
    auto& attack = static_cast<Battle::BasicAttackState&>(*mob.attackState);
    EXPECT_LE(attack.attackTimer, Battle::BasicAttackState::kFirstSwingWait);
    int swings = 0;
    float last = attack.attackTimer;
    for (int i = 0; i < 120; ++i) {
      // The swings push the target back: it is held within reach.
      player.gameObject().setPosition(spot);
      step();
      if (attack.attackTimer > last) ++swings;
      last = attack.attackTimer;
    }
    ASSERT_EQ(mob.currentState(), mob.attackState);
    // The tolerance equals the period, so this is a range check: with a period of 0.5, a timer
    // from 0 to 1 passes.
    EXPECT_NEAR(attack.attackTimer, c.period, c.period);
    EXPECT_EQ(swings, static_cast<int>(2.0f / c.period));
  }
}

TEST_F(GroundEnemyTest, DeathPaysTheKillerOnceTellsTheLevelAndReturnsToThePool2sLater) {
  struct Case {
    const char* kind;
    int reward;
  };
  for (const Case c : {Case{"Zombie", 100}, Case{"Kong", 150}}) {
    SCOPED_TRACE(c.kind);
    // A new killer for each row, so its list of rewards starts empty.
    TestFighter& killer = target(-20.0f);
    GroundEnemy& mob = spawnMob(c.kind, {-30.0f, 0.0f});
    // Put in the level's list so that its removal on death can be seen.
    level->AddEnemy(mob);
    // Two killing blows in one step (a blade and lava, say): one death, one reward.
    mob.OnTakeDamage(killingBlow(&killer));
    mob.OnTakeDamage(killingBlow(&killer));
    mob.Die(false);
    ASSERT_EQ(killer.rewards.size(), 1u);
    EXPECT_EQ(killer.rewards[0], c.reward);
    EXPECT_FALSE(mob.isActive);
    EXPECT_TRUE(level->enemies.empty());
    // The two runs bracket the delay: at 1.9 s the body must still be out of the pool, at 2.1 s it
    // must be back.
    run(1.9);
    EXPECT_TRUE(pool().isSpawned(mob.gameObject()));
    run(0.2);
    EXPECT_FALSE(pool().isSpawned(mob.gameObject()));
  }
}

TEST_F(GroundEnemyTest, AKongShowsOnlyTheDamageNumberWhenHit) {
  auto& numbers = scene().create("DamageNumbers").add<engine::DamageNumbers>();
  struct Case {
    const char* name;
    float stunTime;
  };
  // A light hit, and a heavy one from behind (the push along the facing), which would turn
  // a humanoid about and knock it back.
  for (const Case c : {Case{"light", 0.1f}, Case{"heavy from behind", 0.6f}}) {
    SCOPED_TRACE(c.name);
    auto& kong = spawnMob<Battle::Kong>("Kong", {c.stunTime * 100.0f, 0.0f}, 1);
    step();
    const std::string before = battle_test::actionState(*kong.animatorHandle->animator);
    const std::size_t shown = numbers.numbers().size();
    Battle::DamageInfo hit = killingBlow();
    hit.damage = 10;
    hit.stunTime = c.stunTime;
    hit.hitDirection = {static_cast<float>(kong.Facing()), 0.0f};
    kong.core->combat->TakeDamage(hit);
    step();
    EXPECT_EQ(battle_test::actionState(*kong.animatorHandle->animator), before);
    EXPECT_EQ(kong.Facing(), 1);
    ASSERT_NE(kong.hitFX, nullptr);
    EXPECT_FALSE(kong.hitFX->isAlive());
    EXPECT_FLOAT_EQ(kong.stats.currentHealth, 90.0f);
    ASSERT_EQ(numbers.numbers().size(), shown + 1);
    EXPECT_EQ(numbers.numbers().back().text, "10");
  }
  GroundEnemy& zombie = spawnMob("Zombie", {60.0f, 0.0f});
  Battle::DamageInfo hit = killingBlow();
  hit.damage = 10;
  zombie.core->combat->TakeDamage(hit);
  step();
  EXPECT_EQ(battle_test::actionState(*zombie.animatorHandle->animator), "Stun");
}

TEST_F(GroundEnemyTest, ASkeletonNeverWalksAndOnlyAttacksInRange) {
  auto& skeleton = spawnMob<Battle::Skeleton>("Skeleton", {0.0f, 0.0f});
  target(30.0f);
  run(0.5);
  // Taken after half a second, so that settling after the spawn does not count as walking.
  const float x = skeleton.gameObject().position().x;
  EXPECT_EQ(skeleton.currentState(), skeleton.attackState);
  // Patrol and chase are the attack state itself, so a switch to either of them cannot set the
  // skeleton walking.
  EXPECT_EQ(skeleton.patrol, skeleton.attackState);
  EXPECT_EQ(skeleton.chaseState, skeleton.attackState);
  TestFighter& near = target(3.0f);
  run(2.0);
  EXPECT_NEAR(skeleton.gameObject().position().x, x, 0.05f);
  EXPECT_EQ(skeleton.currentState(), skeleton.attackState);
  (void)near;
}

TEST_F(GroundEnemyTest, ACreeperBlowsUpOnceAfterItsFuseEvenWithItsTargetGone) {
  auto& creeper = spawnMob<Battle::Creeper>("Creeper", {0.0f, 0.0f});
  level->AddEnemy(creeper);
  // The two fighters stand on either side of the blast's edge: the one at 1.5 must be hit, the one
  // at 2.6 must not.
  TestFighter& near = target(1.5f);
  TestFighter& far = target(2.6f);
  step();
  creeper.GetTargetInView();
  creeper.SwitchState(*creeper.attackState);
  ASSERT_NE(creeper.render, nullptr);
  // At 1 s the fuse is still burning and the tint has more red than green; at 1.6 s the creeper
  // has blown up. The fuse may therefore be anything between the two without failing here.
  run(1.0);
  EXPECT_TRUE(creeper.isActive);
  EXPECT_GT(creeper.render->tint.r, creeper.render->tint.g);
  run(0.6);
  EXPECT_FALSE(creeper.isActive);
  EXPECT_EQ(near.reactions.size(), 1u);
  EXPECT_TRUE(far.reactions.empty());
  // Leaves time for a second blast to show up in the count and for the body to return to the pool.
  run(2.5);
  EXPECT_EQ(near.reactions.size(), 1u);
  EXPECT_FALSE(pool().isSpawned(creeper.gameObject()));

  // From the pool again, in its own colours.
  auto& again = spawnMob<Battle::Creeper>("Creeper", {0.0f, 0.0f});
  EXPECT_EQ(&again, &creeper);
  EXPECT_FLOAT_EQ(again.render->tint.g, 1.0f);
}

TEST_F(GroundEnemyTest, APigletHitsEachTargetOncePerCharge) {
  auto& piglet = spawnMob<Battle::Piglet>("Piglet", {0.0f, 0.0f});
  TestFighter& player = target(1.5f);
  run(0.1);
  // Null unless the piglet is already attacking, which a target 1.5 away must bring about within
  // 0.1 s. The pointer is to the live state, so moveSet changes the charge in progress.
  auto* charge = dynamic_cast<Battle::PigletAttackState*>(piglet.currentState());
  ASSERT_NE(charge, nullptr);
  charge->moveSet = 2;
  // Through one whole charge and its recovery.
  run(1.4);
  EXPECT_EQ(player.reactions.size(), 1u);
}

TEST_F(GroundEnemyTest, AMobFreedWithItsLevelBeforeItsReturnIsNotHandedOutAgain) {
  engine::GameObject& levelRoot = scene().create("Level");
  // Parented to the level's root, so that destroying the root takes the mob with it.
  GroundEnemy& mob = spawnMob("Zombie", {0.0f, 0.0f}, 1, true, &levelRoot.transform());
  engine::GameObject* dead = &mob.gameObject();
  mob.OnTakeDamage(killingBlow());
  run(0.5);
  // The level goes 0.5 s after the death, with the return to the pool still 1.5 s away. The 2 s
  // run that follows passes the moment when it would have come due.
  scene().destroy(levelRoot);
  run(2.0);
  EXPECT_FALSE(pool().owns(*dead) && pool().isSpawned(*dead));
  GroundEnemy& next = spawnMob("Zombie", {0.0f, 0.0f});
  EXPECT_NE(&next.gameObject(), dead);
}

}  // namespace

namespace {

// A swing of a wielder's own weapon (the template's first combo step), as its clip would
// raise it.
void swing(Battle::Controller& wielder) {
  // The cast is unchecked, so the wielder's animatorHandle must really be a Character. A failed
  // ASSERT below leaves only this function, and the calling test goes on without a swing.
  auto& model = *static_cast<Battle::Character*>(wielder.animatorHandle);
  ASSERT_NE(model.currentWeapon, nullptr);
  model.currentWeapon->TriggerSkill(wielder, 0);
}

// A fighter on the player's hit layer holding `weapon`: it names no targets of its own, so
// its weapon's (or its shot's) mask holds.
TestFighter& playerHolding(engine::Scene& scene, const char* weapon, float x) {
  battle_test::FighterOptions o = battle_test::holding(weapon);
  o.position = {x, 0.0f};
  o.hitLayer = Battle::GameLayers::kPlayer;
  TestFighter& fighter = battle_test::makeFighter(scene, o);
  fighter.model().EquipWeapon("");
  return fighter;
}

class MobSwingTest : public MobFixture {};

TEST_F(MobSwingTest, AMobsSwingNeverPushesOrStunsAnotherMobButHitsEveryoneElse) {
  struct Row {
    const char* wielder;  // a mob kind, or "Player" for a fighter that takes the weapon's mask
    bool mobHit;
  };
  const Row rows[] = {{"Zombie", false}, {"Pigman", false}, {"Enderman", false}, {"Player", true}};
  float x = 0.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.wielder);
    x += 40.0f;
    Battle::Controller* wielder = nullptr;
    if (std::string(row.wielder) == "Player") {
      wielder = &playerHolding(scene(), "Weapon/Fist", x);
    } else {
      // Left out of play, so that the single swing triggered below is the one being counted.
      wielder = &spawnMob(row.wielder, {x, 0.0f}, 1, false);
    }
    // In play but without a state: only the swing can move it.
    GroundEnemy& mob = spawnMob("Spider", {x + 0.7f, 0.0f});
    mob.stateMachine.Clear();
    // A bot's hit collider is on the enemies' layer, the player's on its own.
    TestFighter& bot = battle_test::makeFighter(scene(), battle_test::atPosition(x + 0.7f, 0.0f));
    TestFighter& player = target(x + 0.7f);
    step();
    swing(*wielder);
    // No step follows the swing: the hit is resolved inside TriggerSkill, so its results can be
    // read at once.
    EXPECT_EQ(mob.isStunning, row.mobHit);
    EXPECT_EQ(mob.stats.currentHealth < mob.stats.health, row.mobHit);
    // Without a step the mob has not moved yet, so a push is looked for in workSpace and not in
    // its position.
    if (!row.mobHit) {
      EXPECT_EQ(mob.core->movement->workSpace, glm::vec2(0.0f));
    }
    // Both fighters share the mob's spot and must be struck exactly once in every row. This shows
    // that the swing reached there even when the mob was spared.
    EXPECT_EQ(bot.reactions.size(), 1u);
    EXPECT_EQ(player.reactions.size(), 1u);
  }
}

TEST_F(MobSwingTest, ABotsSwingHitsMobsAndBots) {
  auto* bot = engine::PoolRegistry::current()
                  .pool(Battle::BotTemplate::kPool)
                  .spawn(Battle::BotTemplate::kTemplateName, {0.0f, 0.0f, 0.0f})
                  ->get<Battle::Controller>();
  auto& ai = static_cast<Battle::AICharacter&>(*bot);
  // The same order as in spawnMob: initialise, then stats, then into play.
  ai.Initialize();
  Battle::CharacterStats stats;
  stats.health = 100.0f;
  stats.damage = 20;
  ai.ApplyNewStats(stats);
  ai.Active();
  if (ai.Facing() != 1) ai.Turn();
  GroundEnemy& mob = spawnMob("Zombie", {0.7f, 0.0f});
  // Stands on the mob's spot, so one swing has to strike both and not stop at the first.
  TestFighter& otherBot = battle_test::makeFighter(scene(), battle_test::atPosition(0.7f, 0.0f));
  step();
  swing(ai);
  EXPECT_TRUE(mob.isStunning);
  EXPECT_LT(mob.stats.currentHealth, mob.stats.health);
  EXPECT_EQ(otherBot.reactions.size(), 1u);
}

}  // namespace

namespace {

class MobShotTest : public MobFixture {
 protected:
  // A bot from its pool, in play facing right, holding `weapon`.
  Battle::Controller& bot(float x, const std::string& weapon) {
    auto* ai = engine::PoolRegistry::current()
                   .pool(Battle::BotTemplate::kPool)
                   .spawn(Battle::BotTemplate::kTemplateName, {x, 0.0f, 0.0f})
                   ->get<Battle::AICharacter>();
    ai->Initialize();
    Battle::CharacterStats stats;
    stats.health = 100.0f;
    stats.damage = 20;
    ai->ApplyNewStats(stats);
    ai->Active();
    if (ai->Facing() != 1) ai->Turn();
    ai->EquipWeapon(weapon);
    return *ai;
  }
};

// Arrows stop at the first fighter they touch and bombs blow up on it, so the mob stands
// between the shooter and the one meant to be hit, and inside the blast.
TEST_F(MobShotTest, AMobsArrowsAndBombsPassOtherMobsButPlayersAndBotsShotsHitThem) {
  enum class Shooter { Mob, Player, Bot };
  struct Row {
    Shooter shooter;
    const char* kind;  // the mob kind, or the weapon of a player or bot
    const char* victimLayer;
    bool mobHit;
  };
  const Row rows[] = {
      {Shooter::Mob, "Skeleton", Battle::GameLayers::kEnemy, false},
      {Shooter::Mob, "Skeleton", Battle::GameLayers::kPlayer, false},
      {Shooter::Mob, "SkeletonBomber", Battle::GameLayers::kEnemy, false},
      {Shooter::Mob, "SkeletonBomber", Battle::GameLayers::kPlayer, false},
      {Shooter::Player, "Weapon/Bow", Battle::GameLayers::kEnemy, true},
      {Shooter::Player, "Weapon/TNTPack", Battle::GameLayers::kEnemy, true},
      {Shooter::Bot, "Weapon/Bow", Battle::GameLayers::kPlayer, true},
      {Shooter::Bot, "Weapon/TNTPack", Battle::GameLayers::kPlayer, true},
  };
  float x = 0.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.kind) + " at " + row.victimLayer);
    x += 40.0f;
    Battle::Controller* shooter = nullptr;
    if (row.shooter == Shooter::Mob) {
      shooter = &spawnMob(row.kind, {x, 0.0f}, 1, false);
    } else if (row.shooter == Shooter::Player) {
      shooter = &playerHolding(scene(), row.kind, x);
    } else {
      shooter = &bot(x, row.kind);
    }
    // In play but without a state: only the shot can move it. As tall as the bot, so that
    // no shot flies over it.
    GroundEnemy& mob = spawnMob("Zombie", {x + 0.8f, 0.0f});
    mob.stateMachine.Clear();
    battle_test::FighterOptions o = battle_test::atPosition(x + 1.6f, 0.0f);
    o.hitLayer = row.victimLayer;
    TestFighter& victim = battle_test::makeFighter(scene(), o);
    step();
    // Measured after a step, so that movement in the first frame after the spawn is not taken for
    // a push.
    const float mobX = mob.gameObject().position().x;
    swing(*shooter);
    bool stunned = false;
    float moved = 0.0f;
    // A stun can end and a pushed mob can come back while the shot is being watched, so the loop
    // keeps whether it was ever stunned and the farthest it moved, not the final values.
    for (int frame = 0; frame < 60; ++frame) {
      step();
      stunned = stunned || mob.isStunning;
      moved = std::max(moved, std::abs(mob.gameObject().position().x - mobX));
    }
    EXPECT_EQ(stunned, row.mobHit);
    EXPECT_EQ(mob.stats.currentHealth < mob.stats.health, row.mobHit);
    // Where the mob is spared, the shot must pass it at x + 0.8 and strike the fighter at x + 1.6
    // once. In the other rows an arrow ends at the mob, so the victim's count is left open.
    if (!row.mobHit) {
      EXPECT_LT(moved, 1e-4f);
      EXPECT_EQ(victim.reactions.size(), 1u);
    }
  }
}

}  // namespace
