// Renek: his states and attack table, the pursuit past a target too close, his cuts and the
// charge on their events, the match pause in mid-action, and his fall in mid-action.
#include "game/boss/renek/renek.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/level/ground_chest.hpp"
#include "tests/game/boss/boss_fixture.hpp"

namespace {

using Battle::AIAction;
using Battle::BossFightArena;
using Battle::Renek;

class RenekTest : public boss_test::BossFixture {
 protected:
  // Renek at `x` facing right, in play with 20 damage, but in no state yet: each case puts him
  // in the one it looks at.
  Renek& renek(float x = 0.0f, float health = 1000.0f) {
    BossFightArena& a = arena({{"Renek", x, health}});
    auto& r = static_cast<Renek&>(*a.bosses[0]);
    r.stats.damage = 20;
    r.isActive = true;
    return r;
  }

  static void only(Renek& r, AIAction& action) {
    r.stateMachine.Clear();
    r.queueAction.Clear();
    r.AddAction(action);
  }

  static float velocityX(const Renek& r) { return r.core->movement->currentVelecity.x; }
  static std::string state(const Renek& r) {
    return r.currentState() ? r.currentState()->stateName : "";
  }
};

TEST_F(RenekTest, TheAttackTableByDistanceAndRoll) {
  Renek& r = renek();
  Battle::State* pursuit = r.pursuitState();
  boss_test::ExpectPlan(r.attackState()->plan,
                        {
                            {1.0f, 0, {}, 0.0f, pursuit},
                            {2.0f, 99, {}, 0.0f, pursuit},
                            {2.01f, 29, {&r.attack1}, 1.5f, nullptr},
                            {3.0f, 30, {&r.attack1, &r.attack3}, 3.0f, nullptr},
                            {5.0f, 64, {&r.attack1, &r.attack3}, 3.0f, nullptr},
                            {5.0f, 65, {&r.charge, &r.attack3}, 4.0f, nullptr},
                            {5.01f, 0, {&r.charge, &r.charge}, 5.0f, nullptr},
                            {20.0f, 99, {&r.charge, &r.charge}, 5.0f, nullptr},
                        });
}

TEST_F(RenekTest, TheAttackStandsTurnsToTheTargetAndPursuesOneTooClose) {
  struct Case {
    const char* name;
    bool player;
    float x;
    std::string state;
    bool queues;
    int facing;
  } cases[] = {{"too close behind", true, -1.5f, "Pursuit", false, -1},
               {"in reach behind", true, -4.0f, "Attack", true, -1},
               {"far ahead", true, 12.0f, "Attack", true, 1},
               {"out of sight", true, 30.0f, "Idle", false, 1},
               {"nobody", false, 0.0f, "Idle", false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renek& r = renek();
    battle_test::TestFighter* player = c.player ? &seenPlayer(c.x) : nullptr;
    step();
    r.moveAmount = 2.0f;
    r.SetVelocityX(7.0f);
    r.SwitchState(*r.attackState());
    EXPECT_EQ(state(r), c.state);
    EXPECT_EQ(r.queueAction.Head() != nullptr, c.queues);
    EXPECT_EQ(r.Facing(), c.facing);
    // Stood first, whatever comes next.
    EXPECT_FLOAT_EQ(r.moveAmount, 0.0f);
    if (c.state != "Pursuit") {
      EXPECT_FLOAT_EQ(velocityX(r), 0.0f);
    }
    takeDown(r, player ? &player->gameObject() : nullptr);
  }
}

TEST_F(RenekTest, TheIdleWalksUpStandsWithinThreeAndGoesOnByAnEvenRoll) {
  struct Case {
    float x;
    float moveAmount, velocity;
    int facing;
  } cases[] = {{8.0f, 1.0f, 3.0f, 1}, {-8.0f, 1.0f, -3.0f, -1}, {2.5f, 0.0f, 0.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Renek& r = renek();
    battle_test::TestFighter& player = seenPlayer(c.x);
    step();
    r.SwitchState(*r.idleState());
    const float wait = r.idleState()->timer;
    EXPECT_GE(wait, 1.0f);
    EXPECT_LE(wait, 2.0f);
    r.idleState()->UpdatePhysic();
    EXPECT_FLOAT_EQ(r.moveAmount, c.moveAmount);
    EXPECT_FLOAT_EQ(velocityX(r), c.velocity);
    EXPECT_EQ(r.Facing(), c.facing);
    takeDown(r, &player.gameObject());
  }
  Renek& r = renek();
  battle_test::TestFighter& player = seenPlayer(8.0f);
  step();
  std::vector<std::string> next;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    engine::Random::seed(seed);
    r.queueAction.Clear();
    r.SwitchState(*r.idleState());
    r.idleState()->timer = 0.0f;
    r.idleState()->UpdateLogic();
    next.push_back(state(r));
  }
  EXPECT_NE(std::find(next.begin(), next.end(), "Attack"), next.end());
  EXPECT_NE(std::find(next.begin(), next.end(), "Chase"), next.end());
  takeDown(r, &player.gameObject());
}

TEST_F(RenekTest, AtExactlyThreeTheChaseStandsWithoutStrikingUntilItsTimeIsUp) {
  struct Case {
    float x;
    float velocity;
    float moveAmount;
    bool strikesAtOnce;
  } cases[] = {{3.0f, 0.0f, 0.0f, false}, {2.9f, 0.0f, 0.0f, true}, {8.0f, 7.0f, 2.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Renek& r = renek();
    battle_test::TestFighter& player = seenPlayer(c.x);
    step();
    r.SwitchState(*r.chaseState());
    const float chaseTime = r.chaseState()->timer;
    EXPECT_GE(chaseTime, 1.0f);
    EXPECT_LE(chaseTime, 3.0f);
    r.chaseState()->UpdatePhysic();
    EXPECT_FLOAT_EQ(velocityX(r), c.velocity);
    EXPECT_FLOAT_EQ(r.moveAmount, c.moveAmount);
    r.chaseState()->UpdateLogic();
    EXPECT_EQ(state(r), c.strikesAtOnce ? "Attack" : "Chase");
    if (c.x == 3.0f) {
      // Held where he stands, he strikes only once the chase time is up.
      r.SetVelocityX(0.0f);
      r.chaseState()->timer = 0.05f;
      r.chaseState()->UpdateLogic();
      EXPECT_EQ(state(r), "Chase");
      step();
      step();
      step();
      EXPECT_EQ(state(r), "Attack");
    }
    takeDown(r, &player.gameObject());
  }
}

TEST_F(RenekTest, ThePursuitRunsOnTurningAtWallsWithNoTimeLimitUntilThereIsRoom) {
  // A pen 10 wide: the target in it is never more than 5 away from him.
  testing_support::groundBox(scene(), {-5.5f, 2.0f}, {1.0f, 4.0f});
  testing_support::groundBox(scene(), {5.5f, 2.0f}, {1.0f, 4.0f});
  Renek& r = renek(-1.0f);
  battle_test::TestFighter& player = seenPlayer(0.0f);
  step();
  r.queueAction.Clear();
  r.SwitchState(*r.pursuitState());
  std::vector<int> facings{r.Facing()};
  for (int frame = 0; frame < 60 * 30; ++frame) {
    step();
    if (r.Facing() != facings.back()) facings.push_back(r.Facing());
    ASSERT_EQ(state(r), "Pursuit") << "frame " << frame;
    EXPECT_LE(std::fabs(r.gameObject().position().x), 5.0f);
  }
  EXPECT_GT(facings.size(), 6u);
  r.pursuitState()->UpdatePhysic();
  EXPECT_FLOAT_EQ(r.moveAmount, 2.0f);
  EXPECT_FLOAT_EQ(velocityX(r), 7.0f * static_cast<float>(r.Facing()));
  // Room at last: the target beyond 5, and the attack.
  player.gameObject().setPosition({r.gameObject().position().x + 5.5f, 0.0f, 0.0f});
  step();
  step();
  EXPECT_NE(state(r), "Pursuit");
  EXPECT_EQ(r.pursuitState()->state, 1);
  takeDown(r, &player.gameObject());
}

TEST_F(RenekTest, TheCutsLandOnTheirClipEventsOncePerSwingWithTheirPush) {
  struct Case {
    const char* name;
    AIAction* (*action)(Renek&);
    float stunForce, stunTime;
  } cases[] = {{"Attack1", [](Renek& r) -> AIAction* { return &r.attack1; }, 2.0f, 0.3f},
               {"Attack3", [](Renek& r) -> AIAction* { return &r.attack3; }, 10.0f, 0.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renek& r = renek();
    battle_test::TestFighter& inReach = seenPlayer(2.0f);
    battle_test::TestFighter& beyond = seenPlayer(4.5f);
    battle_test::TestFighter& behind = seenPlayer(-1.5f);
    step();
    only(r, *c.action(r));
    step();
    EXPECT_EQ(shownState(*r.animatorHandle->animator, Battle::Boss::kActionLayer), c.name);
    run(0.2);
    EXPECT_TRUE(inReach.reactions.empty());
    run(1.4);
    EXPECT_EQ(r.queueAction.Head(), nullptr);
    ASSERT_EQ(inReach.reactions.size(), 1u);
    const Battle::DamageInfo& cut = inReach.reactions[0];
    EXPECT_EQ(cut.damage, 20);
    EXPECT_FLOAT_EQ(cut.stunForce, c.stunForce);
    EXPECT_FLOAT_EQ(cut.stunTime, c.stunTime);
    EXPECT_EQ(cut.hitDirection, glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(cut.idSender, r.core->combat->getColliderInstanceID());
    EXPECT_EQ(cut.characterType, Battle::CharacterType::Boss);
    EXPECT_TRUE(beyond.reactions.empty());
    EXPECT_TRUE(behind.reactions.empty());
    scene().destroy(beyond.gameObject());
    scene().destroy(behind.gameObject());
    takeDown(r, &inReach.gameObject());
  }
}

TEST_F(RenekTest, OneChargeHitsAFighterOnceAndTheSecondQueuedChargeAgain) {
  Renek& r = renek();
  // Out of the way of the dash for the first 0.55 s, then in the charge box all along it.
  battle_test::TestFighter& player = seenPlayer(-6.0f);
  step();
  r.stateMachine.Clear();
  r.queueAction.Clear();
  r.charge.target = &player.transform();
  r.AddAction(r.charge);
  r.AddAction(r.charge);
  run(0.3);
  // Aiming: turned to the target, crouched, not moving yet.
  EXPECT_EQ(r.Facing(), -1);
  EXPECT_EQ(shownState(*r.animatorHandle->animator, Battle::Boss::kActionLayer), "StartCharging");
  EXPECT_FLOAT_EQ(velocityX(r), 0.0f);
  run(0.3);
  EXPECT_FLOAT_EQ(velocityX(r), -15.0f);
  // Held in the box through the whole dash: the fighter moves with him.
  for (int frame = 0; frame < 30; ++frame) {
    player.gameObject().setPosition(r.gameObject().position() + glm::vec3(-1.0f, 0.0f, 0.0f));
    step();
  }
  EXPECT_EQ(r.charge.state, 1);
  ASSERT_EQ(player.reactions.size(), 1u);
  EXPECT_EQ(player.reactions[0].damage, 20);
  EXPECT_FLOAT_EQ(player.reactions[0].stunForce, 10.0f);
  EXPECT_FLOAT_EQ(player.reactions[0].stunTime, 0.6f);
  run(1.0);
  // The second charge, the same action queued again, starts over and hits once more.
  EXPECT_EQ(r.queueAction.Head(), &r.charge);
  EXPECT_EQ(r.charge.state, 0);
  EXPECT_LT(r.charge.timer, 0.2f);
  for (int frame = 0; frame < 70; ++frame) {
    player.gameObject().setPosition(r.gameObject().position() +
                                    glm::vec3(1.0f * static_cast<float>(r.Facing()), 0, 0));
    step();
  }
  EXPECT_EQ(player.reactions.size(), 2u);
  run(1.2);
  EXPECT_EQ(r.queueAction.Head(), nullptr);
  takeDown(r, &player.gameObject());
}

TEST_F(RenekTest, AHitThatDoesNotKillPlaysHitOnTheBaseLayerAndTheActionsGoOn) {
  Renek& r = renek();
  battle_test::TestFighter& player = seenPlayer(8.0f);
  step();
  only(r, r.attack1);
  r.AddAction(r.attack3);
  step();
  ASSERT_TRUE(r.animatorHandle->animator->getBool("IsInteracting"));
  r.OnTakeDamage(hit(50));
  EXPECT_FALSE(r.animatorHandle->animator->getBool("IsInteracting"));
  step();
  EXPECT_EQ(shownState(*r.animatorHandle->animator, Battle::Boss::kBaseLayer), "Hit");
  EXPECT_EQ(r.queueAction.Head(), &r.attack1);
  run(1.6);
  EXPECT_EQ(r.queueAction.Head(), &r.attack3);
  takeDown(r, &player.gameObject());
}

TEST_F(RenekTest, APauseInMidActionHoldsItAndTheResumeGoesOnWhereItStood) {
  Renek& r = renek();
  battle_test::TestFighter& player = seenPlayer(30.0f);
  step();
  for (AIAction* action : std::vector<AIAction*>{&r.attack1, &r.attack3, &r.charge}) {
    only(r, *action);
    r.charge.target = &player.transform();
    run(0.7);
    game->PauseGame();
    const float cutLeft = static_cast<Battle::TimedAnimationAction*>(&r.attack1)->actionTimer;
    const float chargeAt = r.charge.timer;
    const glm::vec3 at = r.gameObject().position();
    run(3.0);
    EXPECT_EQ(r.queueAction.Head(), action);
    EXPECT_FLOAT_EQ(r.attack1.actionTimer, cutLeft);
    EXPECT_FLOAT_EQ(r.charge.timer, chargeAt);
    EXPECT_EQ(r.gameObject().position(), at);
    EXPECT_FLOAT_EQ(r.animatorHandle->animator->speed(), 0.0f);
    game->ResumeGame();
    run(0.2);
    EXPECT_EQ(r.queueAction.Head(), action);
    run(2.0);
    EXPECT_EQ(r.queueAction.Head(), nullptr);
    r.SetVelocityX(0.0f);
    r.transform().setPosition({0.0f, 0.0f, 0.0f});
    step();
  }
  takeDown(r, &player.gameObject());
}

TEST_F(RenekTest, FallenInMidActionHeStopsEntersNothingMoreDissolvesAndLeavesHisChest) {
  struct Case {
    const char* name;
    AIAction* (*action)(Renek&);
  } cases[] = {{"Attack1", [](Renek& r) -> AIAction* { return &r.attack1; }},
               {"Attack3", [](Renek& r) -> AIAction* { return &r.attack3; }},
               {"charge", [](Renek& r) -> AIAction* { return &r.charge; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Renek& r = renek(0.0f, 100.0f);
    battle_test::TestFighter& player = seenPlayer(12.0f);
    step();
    only(r, *c.action(r));
    r.charge.target = &player.transform();
    r.AddAction(r.attack3);
    run(0.7);
    r.OnTakeDamage(hit(100));
    EXPECT_FALSE(r.isActive);
    EXPECT_EQ(r.queueAction.Head(), nullptr);
    EXPECT_FLOAT_EQ(velocityX(r), 0.0f);
    const float x = r.gameObject().position().x;
    run(0.5);
    // The dash does not carry him on, nothing is entered, and "Die" is what plays.
    EXPECT_NEAR(r.gameObject().position().x, x, 0.05f);
    EXPECT_EQ(r.queueAction.Head(), nullptr);
    EXPECT_EQ(shownState(*r.animatorHandle->animator, Battle::Boss::kActionLayer), "Die");
    run(4.0);
    EXPECT_FALSE(r.animatorHandle->gameObject().activeSelf());
    ASSERT_NE(r.groundChest, nullptr);
    EXPECT_TRUE(r.groundChest->gameObject().activeSelf());
    EXPECT_EQ(r.numOfCoin, 25);
    takeDown(r, &player.gameObject());
  }
}

TEST_F(RenekTest, HisHitColliderSitsOneUnitTowardsHisFacing) {
  Renek& r = renek();
  step();
  EXPECT_FLOAT_EQ(r.core->combat->transform().localPosition.x, 1.0f);
  r.Flip();
  step();
  EXPECT_FLOAT_EQ(r.core->combat->transform().localPosition.x, -1.0f);
}

}  // namespace
