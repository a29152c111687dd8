#include "game/boss/hornetrequiem/hornet_requiem.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/body.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/boss_leap.hpp"
#include "game/boss/boss_template.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "match/flow/game_manager.hpp"
#include "tests/game/boss/single_boss_fixture.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/json_text.hpp"

namespace {

using Battle::AIAction;
using Battle::HornetRequiem;
using Battle::HRFlyAttackAction;
using Battle::HRTeleportAttackAction;

class HornetRequiemTest : public boss_test::SingleBossFixture<HornetRequiem> {
 protected:
  void SetUp() override {
    SingleBossFixture::SetUp();
    // Walls as the boss levels have them.
    battle_test::groundBox(scene(), {-20.75f, 12.0f}, {1.5f, 40.0f});
    battle_test::groundBox(scene(), {20.75f, 12.0f}, {1.5f, 40.0f});
  }

  // HornetRequiem at x facing right, initialised by its arena and in play.
  HornetRequiem& hornet(float x = 0.0f) {
    return bossAt("HornetRequiem", "bosses/hornet_requiem.json", x);
  }

  // The hornet runs only this action, on this target.
  static void runOnly(HornetRequiem& h, AIAction& action, const engine::Transform& target) {
    h.combo.target = h.fly.target = h.dash.target = &target;
    h.stateMachine.Clear();
    h.queueAction.Clear();
    h.AddAction(action);
  }

  static float gravity(const HornetRequiem& h) { return h.core->movement->rb->gravityScale(); }

  static void pause() {
    Battle::GameManager::Instance()->currentState = Battle::GAMESTATE::PAUSE;
    Battle::GameManager::onPause.raise();
  }

  static void resume() {
    Battle::GameManager::Instance()->currentState = Battle::GAMESTATE::RUNNING;
    Battle::GameManager::OnResume.raise();
  }
};

TEST_F(HornetRequiemTest, TheAttackTableGoesByDistanceAndRoll) {
  HornetRequiem& h = hornet();
  AIAction* combo = &h.combo;
  AIAction* fly = &h.fly;
  AIAction* dash = &h.dash;
  struct Case {
    float distance;
    int roll;
    std::vector<AIAction*> actions;
    float recover;
  } cases[] = {
      // Exactly 5 away counts as near.
      {5.0f, 0, {combo, dash, fly}, 11.0f},
      {5.0f, 29, {combo, dash, fly}, 11.0f},
      {5.0f, 30, {fly, dash}, 8.0f},
      {5.0f, 59, {fly, dash}, 8.0f},
      {5.0f, 60, {dash, combo, dash, dash}, 13.0f},
      {1.0f, 99, {dash, combo, dash, dash}, 13.0f},
      {5.01f, 0, {fly, dash, combo}, 12.0f},
      {5.01f, 30, {fly, dash, combo}, 12.0f},
      {5.01f, 31, {dash, combo}, 8.0f},
      {5.01f, 60, {dash, combo}, 8.0f},
      {5.01f, 61, {fly, dash}, 8.0f},
      {30.0f, 99, {fly, dash}, 8.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " away, roll " << c.roll);
    const Battle::AttackLine* line = h.attackState()->plan.Pick(c.distance * c.distance, c.roll);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->actions, c.actions);
    EXPECT_FLOAT_EQ(line->recover, c.recover);
  }
  EXPECT_EQ(h.combo.animationName, "Combo");
  EXPECT_FLOAT_EQ(h.combo.actionTime, 4.0f);
}

TEST_F(HornetRequiemTest, TheIdleWaitsForATargetFacesItAndThenGoesOn) {
  HornetRequiem& h = hornet(0.0f);
  EXPECT_GE(h.idleState()->timer, 0.2f);
  EXPECT_LE(h.idleState()->timer, 1.0f);
  run(3.0);
  // Nobody in sight: it waits on, its countdown long spent.
  EXPECT_EQ(h.currentState(), h.idleState());
  EXPECT_LT(h.idleState()->timer, 0.0f);
  seenPlayer(-10.0f);
  step();
  EXPECT_EQ(h.Facing(), -1);
  step();
  EXPECT_NE(h.currentState(), h.idleState());
}

TEST_F(HornetRequiemTest, TheChaseRunsAtSevenAndAttacksWithinThree) {
  struct Case {
    const char* what;
    float targetX;
    bool attacks;
  } cases[] = {{"far", 12.0f, false}, {"within 3", 2.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HornetRequiem& h = hornet(0.0f);
    battle_test::TestFighter& target = standingTarget(c.targetX);
    h.SwitchState(*h.chaseState());
    h.chaseState()->timer = 5.0f;
    stepFrames(2);
    EXPECT_EQ(h.currentState() == h.attackState(), c.attacks);
    if (!c.attacks) {
      EXPECT_FLOAT_EQ(h.moveAmount, 1.0f);
      EXPECT_FLOAT_EQ(h.core->movement->currentVelecity.x,
                      Battle::HornetRequiemChaseState::kRunSpeed);
    }
    takeDown(h, &target.gameObject());
  }
}

TEST_F(HornetRequiemTest, TheAttackKeepsTurningToTheTargetOnlyWhileAClipLetsIt) {
  for (bool rotate : {false, true}) {
    SCOPED_TRACE(rotate);
    HornetRequiem& h = hornet(0.0f);
    battle_test::TestFighter& target = standingTarget(4.0f);
    step();
    h.stateMachine.Clear();
    h.SwitchState(*h.attackState());
    h.queueAction.Clear();
    ASSERT_EQ(h.Facing(), 1);
    target.transform().setPosition({-4.0f, 0.0f, 0.0f});
    h.rotateWhenAction = rotate;
    step();
    EXPECT_EQ(h.Facing(), rotate ? -1 : 1);
    takeDown(h, &target.gameObject());
  }
}

TEST_F(HornetRequiemTest, TheComboTurnsToTheTargetAndLandsItsSlashesAndItsSpin) {
  HornetRequiem& h = hornet(0.0f);
  battle_test::TestFighter& target = standingTarget(-2.5f);
  runOnly(h, h.combo, target.transform());
  EXPECT_EQ(h.Facing(), -1);
  run(4.1);
  // Four slashes and the spinning cut between them.
  ASSERT_EQ(target.reactions.size(), 5u);
  int spins = 0;
  for (const Battle::DamageInfo& hit : target.reactions) {
    EXPECT_EQ(hit.damage, h.stats.damage);
    EXPECT_EQ(hit.characterType, Battle::CharacterType::Character);
    EXPECT_FLOAT_EQ(hit.hitDirection.x, -1.0f);
    if (hit.stunForce == 15.0f) {
      ++spins;
      EXPECT_FLOAT_EQ(hit.stunTime, 0.55f);
    } else {
      EXPECT_FLOAT_EQ(hit.stunForce, 5.0f);
      EXPECT_FLOAT_EQ(hit.stunTime, 0.3f);
    }
  }
  EXPECT_EQ(spins, 1);
  EXPECT_TRUE(h.queueAction.Empty());
  EXPECT_FALSE(h.rotateWhenAction);
}

TEST_F(HornetRequiemTest, TheFlyingAttackRisesDivesBesideTheTargetAtItsOwnHeightAndChains) {
  HornetRequiem& h = hornet(0.0f);
  battle_test::TestFighter& target = standingTarget(8.0f);
  step();
  runOnly(h, h.fly, target.transform());
  const float originY = h.fly.originY;
  EXPECT_NEAR(originY, 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(gravity(h), 0.0f);
  run(1.3);
  EXPECT_NEAR(h.transform().position().y, originY + HRFlyAttackAction::kRiseHeight, 0.01f);
  EXPECT_FLOAT_EQ(h.transform().position().x, 0.0f);
  run(0.75);
  EXPECT_EQ(actionShown(h), "JumpAttack1");
  run(0.7);
  // Facing right, 3 short of the target, back down.
  EXPECT_NEAR(h.transform().position().x, 5.0f, 0.01f);
  EXPECT_NEAR(h.transform().position().y, originY, 0.01f);
  EXPECT_EQ(actionShown(h), "JumpAttack2");
  // The slam, then a second later the explosion.
  run(0.3);
  ASSERT_EQ(target.reactions.size(), 1u);
  EXPECT_FLOAT_EQ(target.reactions[0].stunTime, 0.51f);
  EXPECT_FLOAT_EQ(target.reactions[0].stunForce, 5.0f);
  run(1.0);
  ASSERT_EQ(target.reactions.size(), 2u);
  EXPECT_FLOAT_EQ(target.reactions[1].stunForce, 15.0f);
  run(0.6);
  EXPECT_EQ(actionShown(h), "JumpAttack3");
  EXPECT_FLOAT_EQ(gravity(h), 0.0f);
  run(0.5);
  EXPECT_TRUE(h.queueAction.Empty());
  EXPECT_FLOAT_EQ(gravity(h), 3.0f);
}

TEST_F(HornetRequiemTest, ADiveBegunInTheAirEndsAtThatHeightNotOnTheFloor) {
  HornetRequiem& h = hornet(0.0f);
  battle_test::TestFighter& target = standingTarget(8.0f);
  step();
  h.transform().setPosition({0.0f, 2.0f, 0.0f});
  runOnly(h, h.fly, target.transform());
  EXPECT_FLOAT_EQ(h.fly.originY, 2.0f);
  run(2.8);
  EXPECT_NEAR(h.transform().position().y, 2.0f, 0.01f);
  // Gravity takes it down only once the attack is over.
  run(2.3);
  EXPECT_TRUE(h.queueAction.Empty());
  run(1.0);
  EXPECT_NEAR(h.transform().position().y, 0.0f, 0.05f);
}

TEST_F(HornetRequiemTest, TheDiveLandsWithinTheLimits) {
  struct Case {
    float hornetX;
    float targetX;
    float landing;
  } cases[] = {{19.0f, 16.5f, 18.0f}, {-19.0f, -16.5f, -18.0f}, {0.0f, 6.0f, 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hornetX);
    HornetRequiem& h = hornet(c.hornetX);
    battle_test::TestFighter& target = standingTarget(c.targetX);
    step();
    runOnly(h, h.fly, target.transform());
    run(2.8);
    // 3 beyond the target on the far side would be past the limit: it holds at it.
    EXPECT_NEAR(h.transform().position().x, c.landing, 0.01f);
    takeDown(h, &target.gameObject());
  }
}

TEST_F(HornetRequiemTest, TheSlideTakesTheDistanceOverFiftyWithinAThirdAndOneSecond) {
  struct Case {
    float distance;
    float seconds;
  } cases[] = {{10.0f, 0.3f}, {-10.0f, 0.3f}, {25.0f, 0.5f}, {75.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    EXPECT_FLOAT_EQ(HRTeleportAttackAction::SlideTime(c.distance), c.seconds);
  }
}

TEST_F(HornetRequiemTest, TheDashStreaksTurnsAboutAtTheWallThenSlidesUpToTheTargetAndSlashes) {
  HornetRequiem& h = hornet(12.0f);
  battle_test::TestFighter& target = standingTarget(14.0f);
  step();
  runOnly(h, h.dash, target.transform());
  run(1.45);
  EXPECT_EQ(h.Facing(), 1);
  EXPECT_FLOAT_EQ(h.transform().position().x, 12.0f);
  // The streak reaches the right wall within a few steps and turns about at once.
  run(0.3);
  EXPECT_EQ(h.Facing(), -1);
  EXPECT_FLOAT_EQ(h.modelYaw, h.yawLeft);
  EXPECT_LT(h.core->movement->currentVelecity.x, 0.0f);
  // The slide aims at the target all the same: it ends 3 beyond it on the side the streak
  // left it facing, then it turns to it and slashes.
  run(0.7);
  EXPECT_EQ(actionShown(h), "Slash");
  EXPECT_NEAR(h.transform().position().x, 17.0f, 0.01f);
  EXPECT_EQ(h.Facing(), -1);
  run(0.7);
  EXPECT_EQ(target.reactions.size(), 1u);
  EXPECT_TRUE(h.queueAction.Empty());
}

// Moments in the middle of each action and of each of its moves.
struct MidAction {
  const char* what;
  int action;  // 0 combo, 1 fly, 2 dash
  double into;
};
constexpr MidAction kMidActions[] = {
    {"the combo", 0, 1.0}, {"the rise", 1, 0.6}, {"the dive", 1, 2.35}, {"the slide", 2, 2.1}};

// Starts that moment's action alone on the target; the caller runs up to the moment.
AIAction& StartMidAction(HornetRequiem& h, const MidAction& c, const engine::Transform& target) {
  AIAction* actions[] = {&h.combo, &h.fly, &h.dash};
  h.combo.target = h.fly.target = h.dash.target = &target;
  h.stateMachine.Clear();
  h.queueAction.Clear();
  h.AddAction(*actions[c.action]);
  return *actions[c.action];
}

TEST_F(HornetRequiemTest, APauseHoldsEachActionItsMovesAndTheSlashAfterTheSlide) {
  for (const MidAction& c : kMidActions) {
    SCOPED_TRACE(c.what);
    HornetRequiem& h = hornet(0.0f);
    battle_test::TestFighter& target = standingTarget(-12.0f);
    step();
    AIAction& action = StartMidAction(h, c, target.transform());
    run(c.into);
    const glm::vec3 at = h.transform().position();
    const std::string shown = actionShown(h);
    const float comboLeft = h.combo.actionTimer;
    const float flyAt = h.fly.timer;
    const float dashAt = h.dash.timer;
    pause();
    run(3.0);
    EXPECT_FLOAT_EQ(h.transform().position().x, at.x);
    EXPECT_FLOAT_EQ(h.transform().position().y, at.y);
    EXPECT_EQ(actionShown(h), shown);
    EXPECT_FLOAT_EQ(h.combo.actionTimer, comboLeft);
    EXPECT_FLOAT_EQ(h.fly.timer, flyAt);
    EXPECT_FLOAT_EQ(h.dash.timer, dashAt);
    EXPECT_EQ(h.queueAction.Head(), &action);
    resume();
    run(0.1);
    EXPECT_EQ(h.queueAction.Head(), &action);
    run(5.0);
    EXPECT_TRUE(h.queueAction.Empty());
    EXPECT_FLOAT_EQ(gravity(h), 3.0f);
    takeDown(h, &target.gameObject());
  }
}

TEST_F(HornetRequiemTest, DeathInTheMiddleOfEachActionEndsItCleanlyUnderTheDieClip) {
  for (const MidAction& c : kMidActions) {
    SCOPED_TRACE(c.what);
    HornetRequiem& h = hornet(0.0f);
    battle_test::TestFighter& target = standingTarget(-12.0f);
    step();
    StartMidAction(h, c, target.transform());
    // Another action waits behind it: the death must not start it.
    h.AddAction(c.action == 1 ? static_cast<AIAction&>(h.dash) : h.fly);
    run(c.into);
    h.OnTakeDamage(hit(static_cast<int>(h.stats.currentHealth)));
    EXPECT_FALSE(h.isActive);
    EXPECT_TRUE(h.queueAction.Empty());
    EXPECT_FLOAT_EQ(gravity(h), 3.0f);
    EXPECT_FALSE(h.leap()->Moving());
    step();
    EXPECT_EQ(actionShown(h), "Die");
    run(1.5);
    EXPECT_EQ(actionShown(h), "Die");
    EXPECT_FLOAT_EQ(gravity(h), 3.0f);
    // It fell to the floor.
    EXPECT_NEAR(h.transform().position().y, 0.0f, 0.05f);
    takeDown(h, &target.gameObject());
  }
}

TEST_F(HornetRequiemTest, TheExplosionOfASlamGoesOffEvenAfterTheHornetHasFallen) {
  HornetRequiem& h = hornet(0.0f);
  battle_test::TestFighter& target = standingTarget(2.0f);
  step();
  h.hornetAnimator()->GroundSlam();
  ASSERT_EQ(target.reactions.size(), 1u);
  h.OnTakeDamage(hit(static_cast<int>(h.stats.currentHealth)));
  ASSERT_FALSE(h.isActive);
  run(1.1);
  ASSERT_EQ(target.reactions.size(), 2u);
  EXPECT_FLOAT_EQ(target.reactions[1].stunForce, 15.0f);
}

}  // namespace
