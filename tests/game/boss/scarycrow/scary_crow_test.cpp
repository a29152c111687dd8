#include "game/boss/scarycrow/scary_crow.hpp"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/level/ground_chest.hpp"
#include "tests/game/boss/single_boss_fixture.hpp"
#include "tests/game/character/test_fighter.hpp"

namespace {

using Battle::AIAction;
using Battle::ScaryCrow;

constexpr float kDamage = 30.0f;

class ScaryCrowTest : public boss_test::SingleBossFixture<ScaryCrow> {
 protected:
  // ScaryCrow in play at 0, facing right, its arena's fight started; no state yet.
  ScaryCrow& crowInPlay(float health = 1000.0f) {
    ScaryCrow& crow = bossAt("ScaryCrow", "bosses/scary_crow.json", 0.0f);
    crow.stateMachine.Clear();
    crow.stats.health = health;
    crow.stats.ResetStats();
    crow.stats.damage = static_cast<int>(kDamage);
    return crow;
  }

  // Frames of 1/64 s, exact in binary: the times of the charge's blows fall where its rule
  // puts them.
  static constexpr double kTick = 1.0 / 64.0;

  static float velocityX(const ScaryCrow& crow) { return crow.core->movement->currentVelecity.x; }
  static std::string action(const ScaryCrow& crow) { return actionShown(crow); }
};

TEST_F(ScaryCrowTest, TheAttackTablePicksByDistanceAndRoll) {
  ScaryCrow& crow = crowInPlay();
  AIAction* single = &crow.single;
  AIAction* combo = &crow.combo;
  AIAction* charge = &crow.charge;
  struct Case {
    float distance;
    int roll;
    std::vector<AIAction*> actions;
    float recover;
    bool chases;
  } cases[] = {{4.99f, 0, {single, charge}, 5.0f, false},
               {4.99f, 19, {single, charge}, 5.0f, false},
               {4.0f, 20, {combo, charge}, 6.0f, false},
               {1.0f, 39, {combo, charge}, 6.0f, false},
               {1.0f, 40, {single, combo, charge}, 6.0f, false},
               {1.0f, 59, {single, combo, charge}, 6.0f, false},
               {1.0f, 60, {combo, single, single}, 5.0f, false},
               {4.99f, 99, {combo, single, single}, 5.0f, false},
               // Exactly 5 away is far.
               {5.0f, 0, {charge, charge}, 6.0f, false},
               {12.0f, 49, {charge, charge}, 6.0f, false},
               {5.0f, 50, {}, 0.0f, true},
               {12.0f, 99, {}, 0.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", roll " << c.roll);
    const Battle::AttackLine* line = crow.attackState()->plan.Pick(c.distance * c.distance, c.roll);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->actions, c.actions);
    if (!c.chases) {
      EXPECT_FLOAT_EQ(line->recover, c.recover);
    }
    EXPECT_EQ(line->switchTo, c.chases ? crow.chaseState() : nullptr);
  }
}

TEST_F(ScaryCrowTest, TheAttackStandsThenLeavesTheTurningToEachAction) {
  struct Case {
    const char* what;
    float targetX;  // none when 0
  } cases[] = {{"ahead and near", 3.0f}, {"behind and near", -3.0f}, {"none", 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScaryCrow& crow = crowInPlay();
    crow.Active();
    engine::GameObject* player = c.targetX != 0.0f ? &seenPlayer(c.targetX).gameObject() : nullptr;
    crow.moveAmount = 2;
    crow.SetVelocityX(7.0f);
    crow.SwitchState(*crow.attackState());
    EXPECT_EQ(crow.moveAmount, 0);
    EXPECT_FLOAT_EQ(velocityX(crow), 0.0f);
    if (!player) {
      EXPECT_EQ(crow.currentState(), crow.idleState());
      EXPECT_TRUE(crow.queueAction.Empty());
    } else {
      ASSERT_FALSE(crow.queueAction.Empty());
      // Near, every line starts with a strike, which faces the target as it is entered.
      const AIAction* head = crow.queueAction.Head();
      EXPECT_TRUE(head == &crow.single || head == &crow.combo);
      EXPECT_EQ(crow.Facing(), c.targetX > 0.0f ? 1 : -1);
      EXPECT_FLOAT_EQ(crow.modelYaw, c.targetX > 0.0f ? crow.yawRight : crow.yawLeft);
    }
    takeDown(crow, player);
  }
}

TEST_F(ScaryCrowTest, TheIdleWalksUpAndStandsWithinThree) {
  struct Case {
    const char* what;
    float targetX;  // none when 0
    bool interacting;
    int moveAmount;
    float velocity;
  } cases[] = {{"far ahead", 8.0f, false, 1, 3.0f},          {"far behind", -8.0f, false, 1, -3.0f},
               {"exactly 3 away", 3.0f, false, 0, 0.0f},     {"close", 1.5f, false, 0, 0.0f},
               {"far but interacting", 8.0f, true, 0, 5.0f}, {"no target", 0.0f, false, 0, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScaryCrow& crow = crowInPlay();
    crow.Active();
    engine::GameObject* player = c.targetX != 0.0f ? &seenPlayer(c.targetX).gameObject() : nullptr;
    crow.SetVelocityX(5.0f);
    crow.moveAmount = 2;
    crow.isInteracting = c.interacting;
    crow.idleState()->UpdatePhysic();
    EXPECT_EQ(crow.moveAmount, c.moveAmount);
    EXPECT_FLOAT_EQ(velocityX(crow), c.velocity);
    takeDown(crow, player);
  }
}

TEST_F(ScaryCrowTest, TheChaseRunsFlatOutEvenCloseAndStrikesOnlyNearerThanFour) {
  struct Case {
    float targetX;
    bool endsEarly;
  } cases[] = {{4.0f, false}, {3.99f, true}, {0.5f, true}, {-9.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target at " << c.targetX);
    ScaryCrow& crow = crowInPlay();
    crow.Active();
    engine::GameObject& player = seenPlayer(c.targetX).gameObject();
    crow.SwitchState(*crow.chaseState());
    crow.chaseState()->UpdatePhysic();
    EXPECT_EQ(crow.moveAmount, 2);
    EXPECT_FLOAT_EQ(velocityX(crow), c.targetX > 0.0f ? 7.0f : -7.0f);
    crow.chaseState()->UpdateLogic();
    EXPECT_EQ(crow.currentState() == crow.attackState(), c.endsEarly);
    takeDown(crow, &player);
  }
}

TEST_F(ScaryCrowTest, AChargeHitsOnItsFirstDashingFrameThenEachTimeAFifthOfASecondMorePassed) {
  ScaryCrow& crow = crowInPlay();
  battle_test::TestFighter& fighter = sturdyTarget(1.0f);
  crow.charge.target = &fighter.transform();
  crow.AddAction(crow.charge);
  // Frames of 1/64 s, exact in binary: the times of the blows fall where the rule puts them.
  std::vector<double> blows;
  double t = 0.0;
  while (t < 2.0 - 1e-9) {
    keepBeside(crow, fighter, 1.0f);
    const std::size_t before = fighter.reactions.size();
    step(kTick);
    t += kTick;
    if (fighter.reactions.size() > before) blows.push_back(t);
    if (t > 0.2 && t < 0.3) {
      EXPECT_EQ(action(crow), "RunAttack");
    }
    if (t > 1.0 && t < 1.1) {
      EXPECT_FLOAT_EQ(velocityX(crow), 10.0f);
    }
  }
  // 0.5, then each next frame at least 0.2 s on, before 2 s: eight blows.
  ASSERT_EQ(blows.size(), 8u);
  EXPECT_DOUBLE_EQ(blows.front(), 0.5);
  for (std::size_t i = 1; i < blows.size(); ++i) {
    EXPECT_GE(blows[i] - blows[i - 1], 0.2);
    EXPECT_LT(blows[i] - blows[i - 1], 0.2 + kTick);
  }
  for (const Battle::DamageInfo& hit : fighter.reactions) {
    EXPECT_EQ(hit.damage, 3);
    EXPECT_FLOAT_EQ(hit.stunForce, 5.0f);
    EXPECT_EQ(hit.characterType, Battle::CharacterType::Boss);
  }
  // At 2 s it stops.
  EXPECT_FLOAT_EQ(velocityX(crow), 0.0f);
  step(kTick);
  EXPECT_EQ(action(crow), "RunAttack_3");
  // The run's end leaves the model free to turn: a turn of the boss shows on the model.
  EXPECT_FALSE(crow.isInteracting);
  const std::size_t hits = fighter.reactions.size();
  fighter.gameObject().setLocalPosition({crow.gameObject().position().x - 6.0f, 0.0f, 0.0f});
  crow.Flip();
  run(0.3);
  EXPECT_NEAR(crow.modelYaw, crow.yawLeft, 1.0f);
  EXPECT_EQ(fighter.reactions.size(), hits);
  EXPECT_EQ(crow.queueAction.Head(), &crow.charge);
  run(0.7);
  EXPECT_TRUE(crow.queueAction.Empty());
}

TEST_F(ScaryCrowTest, TwoChargesInARowEachStartFresh) {
  ScaryCrow& crow = crowInPlay();
  battle_test::TestFighter& fighter = sturdyTarget(1.0f);
  crow.charge.target = &fighter.transform();
  crow.AddAction(crow.charge);
  crow.AddAction(crow.charge);
  runBeside(crow, fighter, 1.0f, 3.0, kTick);
  ASSERT_EQ(crow.queueAction.Head(), &crow.charge);
  EXPECT_EQ(crow.charge.state, 0);
  const std::size_t first = fighter.reactions.size();
  EXPECT_EQ(first, 8u);
  // The second run's first dashing frame hits at once again.
  runBeside(crow, fighter, 1.0f, 0.5, kTick);
  EXPECT_EQ(fighter.reactions.size(), first + 1);
  runBeside(crow, fighter, 1.0f, 2.5, kTick);
  EXPECT_TRUE(crow.queueAction.Empty());
  EXPECT_EQ(fighter.reactions.size(), 2 * first);
}

TEST_F(ScaryCrowTest, EachBlowLandsOnItsClipEventOncePerSwing) {
  struct Blow {
    int damage;
    float stunForce;
    float directionY;
  };
  struct Case {
    const char* clip;
    std::vector<Blow> blows;
  } cases[] = {{"SingleAttack", {{30, 3.0f, 0.0f}}},
               {"Combo", {{30, 3.0f, 0.0f}, {30, 10.0f, 0.5f}, {30, 3.0f, 0.0f}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    ScaryCrow& crow = crowInPlay();
    battle_test::TestFighter& fighter = sturdyTarget(1.6f);
    Battle::ScaryCrowAttackAction& strike =
        std::string(c.clip) == "SingleAttack" ? crow.single : crow.combo;
    strike.target = &fighter.transform();
    crow.AddAction(strike);
    runBeside(crow, fighter, 1.6f, 0.1);
    EXPECT_EQ(action(crow), c.clip);
    runBeside(crow, fighter, 1.6f, strike.actionTime);
    EXPECT_TRUE(crow.queueAction.Empty());
    ASSERT_EQ(fighter.reactions.size(), c.blows.size());
    for (std::size_t i = 0; i < c.blows.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "blow " << i);
      EXPECT_EQ(fighter.reactions[i].damage, c.blows[i].damage);
      EXPECT_FLOAT_EQ(fighter.reactions[i].stunForce, c.blows[i].stunForce);
      EXPECT_FLOAT_EQ(fighter.reactions[i].hitDirection.x, 1.0f);
      EXPECT_FLOAT_EQ(fighter.reactions[i].hitDirection.y, c.blows[i].directionY);
    }
    takeDown(crow, &fighter.gameObject());
  }
}

TEST_F(ScaryCrowTest, TheMatchPauseHoldsEachActionWhereItStands) {
  struct Case {
    const char* what;
    float into;
  } cases[] = {{"single", 0.3f}, {"combo", 0.7f}, {"charge", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScaryCrow& crow = crowInPlay();
    battle_test::TestFighter& fighter = seenPlayer(4.0f);
    AIAction* act = std::string(c.what) == "single"  ? static_cast<AIAction*>(&crow.single)
                    : std::string(c.what) == "combo" ? static_cast<AIAction*>(&crow.combo)
                                                     : static_cast<AIAction*>(&crow.charge);
    crow.single.target = crow.combo.target = crow.charge.target = &fighter.transform();
    crow.AddAction(*act);
    run(c.into);
    const float x = crow.gameObject().position().x;
    const float timer =
        act == &crow.charge ? crow.charge.timer : crow.single.actionTimer + crow.combo.actionTimer;
    game->PauseGame();
    run(4.0);
    EXPECT_EQ(crow.queueAction.Head(), act);
    EXPECT_FLOAT_EQ(crow.gameObject().position().x, x);
    const float held =
        act == &crow.charge ? crow.charge.timer : crow.single.actionTimer + crow.combo.actionTimer;
    EXPECT_FLOAT_EQ(held, timer);
    game->ResumeGame();
    run(3.2);
    EXPECT_TRUE(crow.queueAction.Empty());
    takeDown(crow, &fighter.gameObject());
  }
}

TEST_F(ScaryCrowTest, FallingInTheMiddleOfAnyActionEndsItCleanly) {
  struct Case {
    const char* what;
    float into;
  } cases[] = {
      {"single", 0.3f}, {"combo", 1.0f}, {"charge dashing", 1.0f}, {"charge ending", 2.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScaryCrow& crow = crowInPlay(100.0f);
    battle_test::TestFighter& fighter = sturdyTarget(4.0f);
    const std::string what = c.what;
    AIAction* act = what == "single"  ? static_cast<AIAction*>(&crow.single)
                    : what == "combo" ? static_cast<AIAction*>(&crow.combo)
                                      : static_cast<AIAction*>(&crow.charge);
    crow.single.target = crow.combo.target = crow.charge.target = &fighter.transform();
    crow.AddAction(*act);
    crow.AddAction(crow.single);
    run(c.into);
    crow.OnTakeDamage(hit(100));
    EXPECT_FALSE(crow.isActive);
    EXPECT_TRUE(crow.queueAction.Empty());
    const std::size_t hits = fighter.reactions.size();
    keepBeside(crow, fighter, 1.0f);
    run(3.0);
    EXPECT_EQ(action(crow), "Die");
    EXPECT_FLOAT_EQ(velocityX(crow), 0.0f);
    EXPECT_EQ(fighter.reactions.size(), hits);
    takeDown(crow, &fighter.gameObject());
  }
}

TEST_F(ScaryCrowTest, AHitThatDoesNotFellPlaysHitBelowAndTheActionsGoOn) {
  ScaryCrow& crow = crowInPlay();
  battle_test::TestFighter& fighter = seenPlayer(4.0f);
  crow.combo.target = &fighter.transform();
  crow.AddAction(crow.combo);
  run(0.5);
  crow.OnTakeDamage(hit(10));
  step();
  EXPECT_EQ(shownState(*crow.animatorHandle->animator, Battle::Boss::kBaseLayer), "Hit");
  EXPECT_FALSE(crow.animatorHandle->animator->getBool("IsInteracting"));
  EXPECT_EQ(crow.queueAction.Head(), &crow.combo);
  EXPECT_EQ(action(crow), "Combo");
  EXPECT_FLOAT_EQ(crow.stats.currentHealth, 990.0f);
}

TEST_F(ScaryCrowTest, AtZeroHealthItDissolvesAndOpensAChestOfTwentyCoins) {
  ScaryCrow& crow = crowInPlay(100.0f);
  crow.OnTakeDamage(hit(100));
  EXPECT_EQ(crow.numOfCoin, 20);
  run(4.1);
  EXPECT_FALSE(crow.animatorHandle->gameObject().activeSelf());
  ASSERT_NE(crow.groundChest, nullptr);
  EXPECT_TRUE(crow.groundChest->gameObject().activeSelf());
}

}  // namespace
