// The NineTailFox: its states and attack table, its kick, laser and fire orb on their clip
// events, the match pause in mid-action, and its frozen fall.
#include "game/boss/ninetailfox/nine_tail_fox.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/ninetailfox/fire_orb.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/projectile/beam.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "tests/game/boss/boss_fixture.hpp"

namespace {

using Battle::AIAction;
using Battle::BossFightArena;
using Battle::NineTailFox;

class NineTailFoxTest : public boss_test::BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    Battle::registerWeaponTemplates();
  }

  // The fox at 0 facing right, in play with 23 damage, but in no state yet: each case puts it
  // in the one it looks at.
  NineTailFox& fox(float health = 1000.0f) {
    BossFightArena& a = arena({{"NineTailFox", 0.0f, health}});
    auto& f = static_cast<NineTailFox&>(*a.bosses[0]);
    f.stats.damage = 23;
    f.stateMachine.Clear();
    f.queueAction.Clear();
    return f;
  }

  // The fox doing only `action`: no state to queue more.
  static void only(NineTailFox& f, AIAction& action) {
    f.stateMachine.Clear();
    f.queueAction.Clear();
    f.AddAction(action);
  }

  static float velocityX(const NineTailFox& f) { return f.core->movement->currentVelecity.x; }
};

TEST_F(NineTailFoxTest, TheAttackTableByDistanceAndRoll) {
  NineTailFox& f = fox();
  Battle::State* chase = f.chaseState();
  boss_test::ExpectPlan(f.attackState()->plan,
                        {
                            {3.0f, 0, {&f.combo, &f.combo}, 2.0f, nullptr},
                            {3.0f, 29, {&f.combo, &f.combo}, 2.0f, nullptr},
                            {3.0f, 30, {&f.fireOrb, &f.combo}, 2.0f, nullptr},
                            {4.0f, 59, {&f.fireOrb, &f.combo}, 2.0f, nullptr},
                            {4.0f, 60, {&f.combo, &f.laser}, 4.0f, nullptr},
                            {1.0f, 99, {&f.combo, &f.laser}, 4.0f, nullptr},
                            {4.01f, 0, {}, 0.0f, chase},
                            {9.0f, 50, {}, 0.0f, chase},
                            {9.0f, 51, {&f.fireOrb, &f.laser}, 4.0f, nullptr},
                            {30.0f, 99, {&f.fireOrb, &f.laser}, 4.0f, nullptr},
                        });
}

TEST_F(NineTailFoxTest, TheAttackStrikesOnlyWhatItFacesAndChasesWhatIsBehind) {
  struct Case {
    const char* name;
    bool player;
    float x;
    std::string state;
    bool queues;
  } cases[] = {{"ahead", true, 3.0f, "Attack", true},
               {"behind", true, -3.0f, "ChaseState", false},
               {"out of sight", true, 30.0f, "Idle", false},
               {"nobody", false, 0.0f, "Idle", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NineTailFox& f = fox();
    battle_test::TestFighter* player = c.player ? &seenPlayer(c.x) : nullptr;
    step();
    f.stateMachine.Clear();
    f.queueAction.Clear();
    ASSERT_EQ(f.Facing(), 1);
    f.SetVelocityX(3.0f);
    f.SwitchState(*f.attackState());
    EXPECT_EQ(f.currentState()->stateName, c.state);
    EXPECT_EQ(f.queueAction.Head() != nullptr, c.queues);
    // It never turns to strike.
    EXPECT_EQ(f.Facing(), 1);
    EXPECT_FLOAT_EQ(velocityX(f), 0.0f);
    takeDown(f, player ? &player->gameObject() : nullptr);
  }
}

TEST_F(NineTailFoxTest, TheChaseRunsAtTheTargetAndEndsNearItOutOfSightOrInTime) {
  NineTailFox& f = fox();
  battle_test::TestFighter& player = seenPlayer(-12.0f);
  step();
  f.queueAction.Clear();
  f.SwitchState(*f.chaseState());
  const float chaseTime = f.chaseState()->timer;
  EXPECT_GE(chaseTime, 2.0f);
  EXPECT_LE(chaseTime, 3.0f);
  step();
  step();
  // Towards the target, turned by the run itself.
  EXPECT_EQ(f.Facing(), -1);
  EXPECT_FLOAT_EQ(velocityX(f), -f.speed);
  for (int frame = 0; frame < 600 && f.currentState() == f.chaseState(); ++frame) step();
  EXPECT_NE(f.currentState(), f.chaseState());
  // The player stands 12 off and the fox runs 4 a second: the time ran out first, or the
  // fox got within 4.
  EXPECT_LE(f.gameObject().position().x, -4.0f);

  // Out of sight, the chase gives up at once.
  f.queueAction.Clear();
  f.SwitchState(*f.chaseState());
  player.gameObject().setPosition({60.0f, 0.0f, 0.0f});
  step();
  EXPECT_EQ(f.currentState(), f.idleState());
}

TEST_F(NineTailFoxTest, PressedAgainstAWallTheChasingFoxFlipsItsFacingEveryStep) {
  // A wall just left of the fox, the player between: the fox faces it, the wall ray hits.
  testing_support::groundBox(scene(), {-1.6f, 2.0f}, {1.0f, 4.0f});
  NineTailFox& f = fox();
  battle_test::TestFighter& player = seenPlayer(-0.6f);
  step();
  f.queueAction.Clear();
  f.stateMachine.Clear();
  if (f.Facing() == 1) f.Flip();
  f.chaseState()->EnterState();
  std::vector<int> facings;
  for (int i = 0; i < 4; ++i) {
    f.chaseState()->UpdatePhysic();
    facings.push_back(f.Facing());
    // It keeps running at the target whichever way it faces.
    EXPECT_FLOAT_EQ(velocityX(f), -f.speed);
  }
  EXPECT_EQ(facings, (std::vector<int>{1, -1, 1, -1}));
  takeDown(f, &player.gameObject());
}

TEST_F(NineTailFoxTest, TheIdleAttacksAsSoonAsNoClipOwnsTheFox) {
  NineTailFox& f = fox();
  battle_test::TestFighter& player = seenPlayer(3.0f);
  step();
  f.SetVelocityX(2.0f);
  f.SwitchState(*f.idleState());
  EXPECT_FLOAT_EQ(velocityX(f), 0.0f);
  f.isInteracting = true;
  f.idleState()->UpdateLogic();
  EXPECT_EQ(f.currentState(), f.idleState());
  f.isInteracting = false;
  f.idleState()->UpdateLogic();
  EXPECT_EQ(f.currentState(), f.attackState());
  EXPECT_NE(f.queueAction.Head(), nullptr);
  takeDown(f, &player.gameObject());
}

TEST_F(NineTailFoxTest, TheKickLandsOnItsClipEventOncePerSwingOnWhoIsNearTheFoot) {
  struct Case {
    float x;
    std::size_t hits;
  } cases[] = {{1.5f, 1u}, {3.0f, 1u}, {5.0f, 0u}, {-3.0f, 0u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    NineTailFox& f = fox();
    battle_test::TestFighter& player = seenPlayer(c.x);
    step();
    only(f, f.combo);
    step();
    EXPECT_EQ(shownState(*f.animatorHandle->animator, Battle::Boss::kActionLayer), "Attack1");
    run(0.3);
    EXPECT_TRUE(player.reactions.empty());
    run(0.8);
    EXPECT_EQ(f.queueAction.Head(), nullptr);
    ASSERT_EQ(player.reactions.size(), c.hits);
    if (c.hits) {
      const Battle::DamageInfo& kick = player.reactions[0];
      EXPECT_EQ(kick.damage, 23);
      EXPECT_EQ(kick.idSender, 0);
      EXPECT_EQ(kick.hitDirection, glm::vec2(0.0f));
      EXPECT_FLOAT_EQ(kick.stunForce, 0.0f);
    }
    takeDown(f, &player.gameObject());
  }
}

TEST_F(NineTailFoxTest, TheLaserBurnsAlongTheFacingOncePerBreathForOneAndAHalfSeconds) {
  NineTailFox& f = fox();
  battle_test::TestFighter& ahead = seenPlayer(9.0f);
  battle_test::TestFighter& behind = seenPlayer(-6.0f);
  step();
  only(f, f.laser);
  const Battle::Beam& beam = *f.animator()->beam;
  run(0.6);
  EXPECT_TRUE(beam.gameObject().activeSelf());
  EXPECT_FALSE(beam.isActive);
  run(0.2);
  EXPECT_TRUE(beam.isActive);
  EXPECT_EQ(beam.direction, glm::vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(beam.gameObject().position(), f.animator()->mouth->position());
  run(0.6);
  EXPECT_EQ(f.queueAction.Head(), &f.laser);
  EXPECT_EQ(f.laser.skillState, 1);
  EXPECT_FALSE(beam.isActive);
  run(0.2);
  EXPECT_EQ(f.queueAction.Head(), nullptr);
  ASSERT_EQ(ahead.reactions.size(), 1u);
  EXPECT_EQ(ahead.reactions[0].damage, 23);
  EXPECT_TRUE(behind.reactions.empty());
}

TEST_F(NineTailFoxTest, TheFireOrbLeavesTheMouthOnItsClipEventWithAFifthOfTheDamage) {
  NineTailFox& f = fox();
  battle_test::TestFighter& player = seenPlayer(4.0f);
  step();
  only(f, f.fireOrb);
  Battle::FireOrb& orb = *f.animator()->foxFireOrb;
  EXPECT_FALSE(orb.gameObject().activeSelf());
  run(0.6);
  EXPECT_FALSE(orb.gameObject().activeSelf());
  run(0.3);
  ASSERT_TRUE(orb.gameObject().activeSelf());
  EXPECT_EQ(orb.damageInfo.damage, 4);
  EXPECT_EQ(orb.damageInfo.idSender, f.core->combat->getColliderInstanceID());
  EXPECT_EQ(orb.damageInfo.owner.get(), &f);
  // The orb hangs beside the fox, not on it.
  EXPECT_NE(orb.transform().parent(), &f.transform());
  run(1.2);
  EXPECT_EQ(f.queueAction.Head(), nullptr);
  takeDown(f, &player.gameObject());
}

TEST_F(NineTailFoxTest, APauseInMidActionHoldsItAndTheResumeGoesOnWhereItStood) {
  NineTailFox& f = fox();
  battle_test::TestFighter& player = seenPlayer(30.0f);
  step();
  for (AIAction* action : std::vector<AIAction*>{&f.combo, &f.fireOrb, &f.laser}) {
    only(f, *action);
    run(0.5);
    game->PauseGame();
    const float comboLeft = f.combo.actionTimer;
    const float orbLeft = f.fireOrb.actionTimer;
    const float laserLeft = f.laser.skillTimer;
    run(3.0);
    EXPECT_EQ(f.queueAction.Head(), action);
    EXPECT_FLOAT_EQ(f.combo.actionTimer, comboLeft);
    EXPECT_FLOAT_EQ(f.fireOrb.actionTimer, orbLeft);
    EXPECT_FLOAT_EQ(f.laser.skillTimer, laserLeft);
    EXPECT_FLOAT_EQ(f.animatorHandle->animator->speed(), 0.0f);
    game->ResumeGame();
    EXPECT_FLOAT_EQ(f.animatorHandle->animator->speed(), 1.0f);
    run(0.2);
    EXPECT_EQ(f.queueAction.Head(), action);
    run(2.0);
    EXPECT_EQ(f.queueAction.Head(), nullptr);
  }
  takeDown(f, &player.gameObject());
}

TEST_F(NineTailFoxTest, FallenInMidActionTheFoxFreezesWithNoLaserLeftBurning) {
  struct Case {
    const char* name;
    AIAction* (*action)(NineTailFox&);
  } cases[] = {{"kick", [](NineTailFox& f) -> AIAction* { return &f.combo; }},
               {"orb", [](NineTailFox& f) -> AIAction* { return &f.fireOrb; }},
               {"laser", [](NineTailFox& f) -> AIAction* { return &f.laser; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NineTailFox& f = fox(100.0f);
    battle_test::TestFighter& player = seenPlayer(9.0f);
    step();
    AIAction* action = c.action(f);
    only(f, *action);
    f.AddAction(f.combo);
    run(0.6);
    f.SetVelocityX(4.0f);
    f.OnTakeDamage(hit(100));
    EXPECT_FALSE(f.isActive);
    EXPECT_FLOAT_EQ(f.arena->currentHealth, 0.0f);
    // Frozen in its pose: no clip runs on, the body stands, the queue stays as it was.
    EXPECT_FLOAT_EQ(f.animatorHandle->animator->speed(), 0.0f);
    EXPECT_FLOAT_EQ(velocityX(f), 0.0f);
    EXPECT_FALSE(f.animator()->beam->isActive);
    const std::size_t hitsAtTheFall = player.reactions.size();
    run(3.0);
    EXPECT_EQ(f.queueAction.Head(), action);
    EXPECT_EQ(player.reactions.size(), hitsAtTheFall);
    // The match pause and resume do not wake it.
    game->PauseGame();
    game->ResumeGame();
    EXPECT_FLOAT_EQ(f.animatorHandle->animator->speed(), 0.0f);
    // It keeps its collider; later hits change neither the fox nor the pool.
    EXPECT_TRUE(f.core->combat->gameObject().activeInHierarchy());
    f.OnTakeDamage(hit(10));
    EXPECT_FLOAT_EQ(f.arena->currentHealth, 0.0f);
    // No chest: it has none.
    EXPECT_EQ(f.groundChest, nullptr);
    takeDown(f, &player.gameObject());
  }
}

TEST_F(NineTailFoxTest, ItActsFromItsLevelsSetUpIdleOrChasingByARoll) {
  int idle = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    engine::Random::seed(seed);
    Battle::Boss& f = *arena({{"NineTailFox", 0.0f, 100.0f}}).bosses[0];
    EXPECT_TRUE(f.isActive);
    ASSERT_NE(f.currentState(), nullptr);
    const std::string state = f.currentState()->stateName;
    EXPECT_TRUE(state == "Idle" || state == "ChaseState") << state;
    idle += state == "Idle";
    takeDown(f, nullptr);
  }
  EXPECT_GT(idle, 0);
  EXPECT_LT(idle, 12);
}

}  // namespace
