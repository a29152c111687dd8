#include "game/boss/executioner/executioner.hpp"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/body.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/boss_leap.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/level/ground_chest.hpp"
#include "tests/game/boss/single_boss_fixture.hpp"
#include "tests/game/character/test_fighter.hpp"

namespace {

using Battle::AIAction;
using Battle::Executioner;

constexpr int kDamage = 36;

class ExecutionerTest : public boss_test::SingleBossFixture<Executioner> {
 protected:
  // The Executioner in play at 0, facing right, settled on the ground; no state yet.
  Executioner& executionerInPlay(float health = 1000.0f) {
    Executioner& e = bossAt("Executioner", "bosses/executioner.json", 0.0f);
    e.stateMachine.Clear();
    e.stats.health = health;
    e.stats.ResetStats();
    e.stats.damage = kDamage;
    run(0.2);
    return e;
  }

  static float velocityX(const Executioner& e) { return e.core->movement->currentVelecity.x; }
  static bool frozen(const Executioner& e) {
    return e.core->movement->rb->type() == engine::BodyType::Static;
  }
  static std::string action(const Executioner& e) { return actionShown(e); }
  static bool isJump(const Executioner& e, const AIAction* a) {
    for (const Battle::JumpingAttackAction& jump : e.jumps) {
      if (a == &jump) return true;
    }
    return false;
  }
};

TEST_F(ExecutionerTest, TheAttackTableLeapsAtAFarTargetAndRollsOnlyForANearOne) {
  Executioner& e = executionerInPlay();
  e.Active();
  AIAction* jump = &e.jumps[0];
  AIAction* axes = &e.throwAxe;
  AIAction* combo = &e.combo;
  struct Case {
    float distance;
    int roll;
    std::vector<AIAction*> actions;
    float recover;
  } cases[] = {{4.01f, 0, {jump, axes}, 4.0f},
               {15.0f, 99, {jump, axes}, 4.0f},
               // Exactly 4 away is near.
               {4.0f, 0, {combo, jump}, 4.0f},
               {1.0f, 29, {combo, jump}, 4.0f},
               {1.0f, 30, {axes, combo, axes}, 5.0f},
               {3.0f, 70, {axes, combo, axes}, 5.0f},
               {3.0f, 71, {combo, axes, jump}, 5.0f},
               {0.0f, 99, {combo, axes, jump}, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", roll " << c.roll);
    const Battle::AttackLine* line = e.attackState()->plan.Pick(c.distance * c.distance, c.roll);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->actions, c.actions);
    EXPECT_FLOAT_EQ(line->recover, c.recover);
    EXPECT_EQ(line->switchTo, nullptr);
  }
  // The far band has one line: no roll is drawn there.
  EXPECT_EQ(e.attackState()->plan.bands.back().lines.size(), 1u);
}

TEST_F(ExecutionerTest, TheAttackTurnsToTheTargetKeepsTheWalkAndNeverChases) {
  struct Case {
    const char* what;
    float targetX;  // none when 0
  } cases[] = {
      {"far ahead", 10.0f}, {"far behind", -10.0f}, {"near behind", -2.0f}, {"none", 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Executioner& e = executionerInPlay();
    e.Active();
    engine::GameObject* player = c.targetX != 0.0f ? &seenPlayer(c.targetX).gameObject() : nullptr;
    e.SetVelocityX(3.0f);
    e.SwitchState(*e.attackState());
    // The idle's walk is left as it was.
    EXPECT_FLOAT_EQ(velocityX(e), 3.0f);
    if (!player) {
      EXPECT_EQ(e.currentState(), e.idleState());
      EXPECT_TRUE(e.queueAction.Empty());
    } else {
      EXPECT_EQ(e.currentState(), e.attackState());
      EXPECT_EQ(e.Facing(), c.targetX > 0.0f ? 1 : -1);
      EXPECT_FLOAT_EQ(e.modelYaw, c.targetX > 0.0f ? e.yawRight : e.yawLeft);
      ASSERT_FALSE(e.queueAction.Empty());
      if (std::fabs(c.targetX) > 4.0f) {
        ASSERT_EQ(e.queueAction.Count(), 2u);
        EXPECT_TRUE(isJump(e, e.queueAction.Head()));
      }
    }
    takeDown(e, player);
  }
}

TEST_F(ExecutionerTest, TheIdleWalksUpUnlessItStandsCloseInFront) {
  struct Case {
    const char* what;
    float targetX;  // none when 0
    float moveAmount;
    float velocity;
  } cases[] = {{"far ahead", 8.0f, 1.0f, 3.0f},
               {"far behind", -8.0f, 1.0f, -3.0f},
               {"close in front", 2.5f, 0.0f, 5.0f},
               {"close behind", -2.0f, 1.0f, -3.0f},
               {"no target", 0.0f, 0.0f, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Executioner& e = executionerInPlay();
    e.Active();
    engine::GameObject* player = c.targetX != 0.0f ? &seenPlayer(c.targetX).gameObject() : nullptr;
    e.SetVelocityX(5.0f);
    e.moveAmount = 1.0f;
    e.idleState()->UpdatePhysic();
    EXPECT_FLOAT_EQ(e.moveAmount, c.moveAmount);
    EXPECT_FLOAT_EQ(velocityX(e), c.velocity);
    takeDown(e, player);
  }
}

TEST_F(ExecutionerTest, TheComboFacesTheTargetEvenStraightAboveAndItsBlowsLandOnTheirEvents) {
  struct Case {
    const char* what;
    float targetDx;
    int facing;
  } cases[] = {{"ahead", 1.8f, 1}, {"behind", -1.8f, -1}, {"straight above", 0.0f, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Executioner& e = executionerInPlay();
    battle_test::TestFighter& fighter = sturdyTarget(c.targetDx);
    engine::Transform& above = scene().create("Above").transform();
    above.localPosition = {e.gameObject().position().x, 4.0f, 0.0f};
    e.combo.target = c.targetDx == 0.0f ? &above : &fighter.transform();
    e.AddAction(e.combo);
    step();
    EXPECT_EQ(e.Facing(), c.facing);
    EXPECT_EQ(action(e), "Combo");
    if (c.targetDx == 0.0f) {
      takeDown(e, &fighter.gameObject());
      continue;
    }
    e.combo.target = nullptr;
    runBeside(e, fighter, 1.8f, 2.95);
    EXPECT_EQ(e.queueAction.Head(), &e.combo);
    runBeside(e, fighter, 1.8f, 0.1);
    EXPECT_TRUE(e.queueAction.Empty());
    // Two swings for half the damage, then the slam for all of it.
    ASSERT_EQ(fighter.reactions.size(), 3u);
    const int damage[] = {kDamage / 2, kDamage / 2, kDamage};
    const float stun[] = {3.0f, 3.0f, 7.0f};
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << "blow " << i);
      EXPECT_EQ(fighter.reactions[i].damage, damage[i]);
      EXPECT_FLOAT_EQ(fighter.reactions[i].stunForce, stun[i]);
      EXPECT_FLOAT_EQ(fighter.reactions[i].hitDirection.x, static_cast<float>(c.facing));
      EXPECT_EQ(fighter.reactions[i].characterType, Battle::CharacterType::Character);
    }
    takeDown(e, &fighter.gameObject());
  }
}

TEST_F(ExecutionerTest, ThrownAxesHurtOnEveryNewContactAndComeBack) {
  Executioner& e = executionerInPlay();
  battle_test::TestFighter& fighter = sturdyTarget(3.0f);
  // The axes fly out 5.5 and back: a fighter 3 away is crossed going and coming.
  e.throwAxe.target = &fighter.transform();
  e.AddAction(e.throwAxe);
  std::vector<int> damages;
  for (int i = 0; i < 80; ++i) {
    fighter.gameObject().setLocalPosition({3.0f, 0.0f, 0.0f});
    step();
  }
  ASSERT_EQ(e.executionerAnimator->axes.size(), 2u);
  // Each axe on the way out and on the way back.
  EXPECT_EQ(fighter.reactions.size(), 4u);
  for (const Battle::DamageInfo& hit : fighter.reactions) {
    EXPECT_EQ(hit.damage, kDamage / 2);
    EXPECT_FLOAT_EQ(hit.stunForce, 0.0f);
  }
  EXPECT_TRUE(e.queueAction.Empty());
  for (const Battle::ExecutionerAxe* axe : e.executionerAnimator->axes) {
    EXPECT_FALSE(axe->gameObject().activeSelf());
  }
}

TEST_F(ExecutionerTest, ALeapLandsThreeShortOfTheTargetWithinTheLimitsWhereItWasQueued) {
  struct Case {
    const char* what;
    float targetX;
    float xMax;
    float landing;
    // The landing slam reaches the target 3 away, not one the limit kept farther off.
    std::size_t slams;
  } cases[] = {{"ahead", 8.0f, 100.0f, 5.0f, 1},
               {"behind", -8.0f, 100.0f, -5.0f, 1},
               {"beyond the limit", 12.0f, 6.0f, 6.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Executioner& e = executionerInPlay();
    e.xMax = c.xMax;
    battle_test::TestFighter& fighter = sturdyTarget(c.targetX);
    const float ground = e.gameObject().position().y;
    Battle::JumpingAttackAction& jump = e.NextJump(&fighter.transform());
    EXPECT_FLOAT_EQ(jump.originY, ground);
    e.AddAction(jump);
    run(0.45);
    EXPECT_TRUE(frozen(e));
    EXPECT_NEAR(e.gameObject().position().y, ground, 1e-3f);
    run(0.85);
    // Up in the air, 3 along the facing it had.
    EXPECT_NEAR(e.gameObject().position().y, ground + 5.0f, 0.05f);
    EXPECT_NEAR(e.gameObject().position().x, 3.0f, 0.05f);
    run(0.3);
    EXPECT_FLOAT_EQ(e.gameObject().position().x, c.landing);
    EXPECT_NEAR(e.gameObject().position().y, ground, 1e-3f);
    EXPECT_EQ(action(e), "AttackLanding");
    EXPECT_FALSE(frozen(e));
    EXPECT_EQ(e.queueAction.Head(), &jump);
    run(0.55);
    EXPECT_TRUE(e.queueAction.Empty());
    ASSERT_EQ(fighter.reactions.size(), c.slams);
    for (const Battle::DamageInfo& slam : fighter.reactions) {
      EXPECT_EQ(slam.damage, kDamage);
      EXPECT_FLOAT_EQ(slam.stunForce, 7.0f);
    }
    takeDown(e, &fighter.gameObject());
  }
}

TEST_F(ExecutionerTest, PausingInTheAirHoldsTheLeapAndTheBossStaysFrozenUntilItLands) {
  Executioner& e = executionerInPlay();
  battle_test::TestFighter& fighter = sturdyTarget(8.0f);
  e.AddAction(e.NextJump(&fighter.transform()));
  run(0.9);
  const glm::vec3 at = e.gameObject().position();
  game->PauseGame();
  run(3.0);
  EXPECT_EQ(e.gameObject().position(), at);
  EXPECT_TRUE(frozen(e));
  game->ResumeGame();
  // Still in the air: frozen, not falling by gravity.
  EXPECT_TRUE(frozen(e));
  run(0.2);
  EXPECT_GT(e.gameObject().position().y, at.y);
  run(0.5);
  EXPECT_FLOAT_EQ(e.gameObject().position().x, 5.0f);
  EXPECT_FALSE(frozen(e));
}

TEST_F(ExecutionerTest, TheMatchPauseHoldsTheComboAndTheThrowWhereTheyStand) {
  struct Case {
    const char* what;
    float into;
  } cases[] = {{"combo", 1.0f}, {"throw", 0.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Executioner& e = executionerInPlay();
    battle_test::TestFighter& fighter = sturdyTarget(8.0f);
    e.combo.target = e.throwAxe.target = &fighter.transform();
    const bool combo = std::string(c.what) == "combo";
    AIAction& act = combo ? static_cast<AIAction&>(e.combo) : static_cast<AIAction&>(e.throwAxe);
    e.AddAction(act);
    run(c.into);
    const float timer = combo ? e.combo.timer : e.throwAxe.actionTimer;
    game->PauseGame();
    run(5.0);
    EXPECT_EQ(e.queueAction.Head(), &act);
    EXPECT_FLOAT_EQ(combo ? e.combo.timer : e.throwAxe.actionTimer, timer);
    EXPECT_FLOAT_EQ(e.animatorHandle->animator->speed(), 0.0f);
    game->ResumeGame();
    run(timer - 0.1f);
    EXPECT_EQ(e.queueAction.Head(), &act);
    run(0.2);
    EXPECT_TRUE(e.queueAction.Empty());
    takeDown(e, &fighter.gameObject());
  }
}

TEST_F(ExecutionerTest, FallingInTheAirItComesDownWithoutTheSlamAndStaysDown) {
  Executioner& e = executionerInPlay(100.0f);
  battle_test::TestFighter& fighter = sturdyTarget(8.0f);
  const float ground = e.gameObject().position().y;
  e.AddAction(e.NextJump(&fighter.transform()));
  e.AddAction(e.combo);
  run(1.0);
  ASSERT_GT(e.gameObject().position().y, ground + 1.0f);
  e.OnTakeDamage(hit(100));
  EXPECT_FALSE(e.isActive);
  EXPECT_TRUE(e.queueAction.Empty());
  run(1.0);
  // The leap's motion has finished: down where it would have landed.
  EXPECT_NEAR(e.gameObject().position().y, ground, 1e-3f);
  EXPECT_FLOAT_EQ(e.gameObject().position().x, 5.0f);
  EXPECT_FALSE(e.leap->Moving());
  // No landing over the fall, and a fallen boss is not set moving again.
  EXPECT_EQ(action(e), "Die");
  EXPECT_TRUE(frozen(e));
  EXPECT_TRUE(fighter.reactions.empty());
}

TEST_F(ExecutionerTest, FallingInTheMiddleOfAnyOtherActionEndsItCleanly) {
  struct Case {
    const char* what;
    float into;
  } cases[] = {{"combo", 1.0f}, {"axes out", 0.6f}, {"leap's wait", 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Executioner& e = executionerInPlay(100.0f);
    battle_test::TestFighter& fighter = sturdyTarget(3.0f);
    const std::string what = c.what;
    e.combo.target = e.throwAxe.target = &fighter.transform();
    AIAction& act = what == "combo"      ? static_cast<AIAction&>(e.combo)
                    : what == "axes out" ? static_cast<AIAction&>(e.throwAxe)
                                         : static_cast<AIAction&>(e.NextJump(&fighter.transform()));
    e.AddAction(act);
    e.AddAction(e.throwAxe);
    run(c.into);
    e.OnTakeDamage(hit(100));
    EXPECT_FALSE(e.isActive);
    EXPECT_TRUE(e.queueAction.Empty());
    const std::size_t hits = fighter.reactions.size();
    run(3.0);
    EXPECT_EQ(action(e), "Die");
    EXPECT_FLOAT_EQ(velocityX(e), 0.0f);
    EXPECT_EQ(fighter.reactions.size(), hits);
    for (const Battle::ExecutionerAxe* axe : e.executionerAnimator->axes) {
      EXPECT_FALSE(axe->gameObject().activeSelf());
    }
    takeDown(e, &fighter.gameObject());
  }
}

TEST_F(ExecutionerTest, AtZeroHealthItDissolvesAndOpensAChestOfFifteenCoins) {
  Executioner& e = executionerInPlay(100.0f);
  e.Active();
  e.OnTakeDamage(hit(40));
  step();
  EXPECT_EQ(shownState(*e.animatorHandle->animator, Battle::Boss::kBaseLayer), "Hit");
  e.OnTakeDamage(hit(60));
  EXPECT_EQ(e.numOfCoin, 15);
  run(4.1);
  EXPECT_FALSE(e.animatorHandle->gameObject().activeSelf());
  ASSERT_NE(e.groundChest, nullptr);
  EXPECT_TRUE(e.groundChest->gameObject().activeSelf());
}

}  // namespace
