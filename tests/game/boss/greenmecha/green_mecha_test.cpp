#include "game/boss/greenmecha/green_mecha.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/null/silent_audio_backend.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/boss_template.hpp"
#include "game/boss/ground_spikes.hpp"
#include "game/boss/spike_collider.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/projectile/rocket.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "match/flow/game_manager.hpp"
#include "tests/game/boss/single_boss_fixture.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/json_text.hpp"

namespace {

using Battle::AIAction;
using Battle::GreenMecha;
using Battle::GreenMechaAnimator;

class GreenMechaTest : public boss_test::SingleBossFixture<GreenMecha> {
 protected:
  void SetUp() override {
    SingleBossFixture::SetUp();
    // The rockets' template.
    Battle::registerWeaponTemplates();
  }

  // GreenMecha at x facing right, initialised by its arena and in play.
  GreenMecha& mecha(float x = 0.0f) { return bossAt("GreenMecha", "bosses/green_mecha.json", x); }

  // The mecha runs only this action: no state queues more.
  static void runOnly(GreenMecha& m, AIAction& action) {
    m.stateMachine.Clear();
    m.queueAction.Clear();
    m.AddAction(action);
  }

  // The action that plays this clip first.
  static AIAction& actionPlaying(GreenMecha& m, const std::string& clip) {
    if (clip == "ATK1") return m.punches;
    if (clip == "ATK2") return m.rockets;
    return m.spikes;
  }

  static int heard(const std::string& clip) {
    int n = 0;
    for (const auto& s : engine::AudioService::current().silent()->started()) {
      if (s.clip == clip) ++n;
    }
    return n;
  }
};

TEST_F(GreenMechaTest, TheAttackTableGoesByDistanceAndRoll) {
  GreenMecha& m = mecha();
  struct Case {
    float distance;
    int roll;
    std::vector<AIAction*> actions;
    float recover;
    bool chases;
  } cases[] = {
      // Exactly 8 away counts as near.
      {8.0f, 0, {&m.punches, &m.spikes}, 6.0f, false},
      {8.0f, 64, {&m.punches, &m.spikes}, 6.0f, false},
      {8.0f, 65, {&m.rockets, &m.spikes}, 6.0f, false},
      {2.0f, 99, {&m.rockets, &m.spikes}, 6.0f, false},
      {8.01f, 0, {&m.rockets}, 3.0f, false},
      {8.01f, 49, {&m.rockets}, 3.0f, false},
      {8.01f, 50, {}, 0.0f, true},
      {30.0f, 99, {}, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " away, roll " << c.roll);
    const Battle::AttackLine* line = m.attackState()->plan.Pick(c.distance * c.distance, c.roll);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->actions, c.actions);
    EXPECT_FLOAT_EQ(line->recover, c.recover);
    EXPECT_EQ(line->switchTo, c.chases ? m.chaseState() : nullptr);
  }
  EXPECT_EQ(m.punches.animationName, "ATK1");
  EXPECT_FLOAT_EQ(m.punches.actionTime, 3.0f);
  EXPECT_EQ(m.rockets.animationName, "ATK2");
  EXPECT_FLOAT_EQ(m.rockets.actionTime, 2.5f);
}

TEST_F(GreenMechaTest, TheAttackTurnsToATargetBehindStandsAndQueuesOrIdlesWithoutOne) {
  struct Case {
    const char* what;
    float targetX;  // none when 0
  } cases[] = {{"a near target behind", -5.0f}, {"no target", 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GreenMecha& m = mecha(0.0f);
    engine::GameObject* player = c.targetX != 0.0f ? &seenPlayer(c.targetX).gameObject() : nullptr;
    step();
    m.stateMachine.Clear();
    m.queueAction.Clear();
    m.moveAmount = 1.0f;
    m.SetVelocityX(3.0f);
    m.SwitchState(*m.attackState());
    EXPECT_FLOAT_EQ(m.moveAmount, 0.0f);
    EXPECT_FLOAT_EQ(m.core->movement->currentVelecity.x, 0.0f);
    if (player) {
      EXPECT_EQ(m.Facing(), -1);
      EXPECT_EQ(m.currentState(), m.attackState());
      EXPECT_EQ(m.queueAction.Count(), 2u);
      EXPECT_EQ(m.queueAction.Head() == &m.punches || m.queueAction.Head() == &m.rockets, true);
      EXPECT_FLOAT_EQ(m.attackState()->timer, 6.0f);
      // The spikes aim at the target seen.
      ASSERT_NE(m.spikes.target, nullptr);
      EXPECT_FLOAT_EQ(m.spikes.target->position().x, c.targetX);
    } else {
      EXPECT_EQ(m.currentState(), m.idleState());
      EXPECT_TRUE(m.queueAction.Empty());
    }
    takeDown(m, player);
  }
}

TEST_F(GreenMechaTest, ItNeverWaitsInIdle) {
  bool attacked = false;
  bool chased = false;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::seed(seed);
    GreenMecha& m = mecha(0.0f);
    engine::GameObject& player = seenPlayer(20.0f).gameObject();
    ASSERT_EQ(m.currentState(), m.idleState());
    step();
    EXPECT_NE(m.currentState(), m.idleState());
    attacked = attacked || m.currentState() == m.attackState();
    chased = chased || m.currentState() == m.chaseState();
    // Entering again arms nothing: the countdown stays spent.
    m.SwitchState(*m.idleState());
    EXPECT_LE(m.idleState()->timer, 0.0f);
    takeDown(m, &player);
  }
  EXPECT_TRUE(attacked);
  EXPECT_TRUE(chased);
}

TEST_F(GreenMechaTest, TheChaseWalksUpToStrikingDistanceAndAttacksNearerThanThree) {
  struct Case {
    const char* what;
    float targetX;
    bool walks;
    bool attacks;
  } cases[] = {{"far", 10.0f, true, false}, {"nearer than 3", 2.9f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GreenMecha& m = mecha(0.0f);
    battle_test::TestFighter& player = standingTarget(c.targetX);
    m.SwitchState(*m.chaseState());
    m.chaseState()->timer = 5.0f;
    stepFrames(2);
    EXPECT_EQ(m.currentState() == m.attackState(), c.attacks);
    if (!c.attacks) {
      EXPECT_EQ(m.currentState(), m.chaseState());
      EXPECT_FLOAT_EQ(m.moveAmount, c.walks ? 1.0f : 0.0f);
      EXPECT_FLOAT_EQ(m.core->movement->currentVelecity.x, c.walks ? GreenMecha::kWalkSpeed : 0.0f);
    }
    takeDown(m, &player.gameObject());
  }
  // At exactly 3 the mecha stands (within 3) but chases on (not nearer than 3).
  GreenMecha& m = mecha(0.0f);
  EXPECT_TRUE(GreenMecha::kStrike.Holds(9.0f));
  EXPECT_FALSE(m.chaseState()->strike.Holds(9.0f));
  EXPECT_TRUE(m.chaseState()->strike.Holds(8.99f));
}

TEST_F(GreenMechaTest, ThePunchesAndTheSlamHitOncePerBlowWithTheMechasDamage) {
  GreenMecha& m = mecha(0.0f);
  // Where the blows land once the lunge of the clip has carried the mecha forwards.
  battle_test::TestFighter& target = standingTarget(4.4f);
  runOnly(m, m.punches);
  step();
  EXPECT_EQ(actionShown(m), "ATK1");
  run(3.0);
  ASSERT_EQ(target.reactions.size(), 3u);
  for (const Battle::DamageInfo& hit : target.reactions) {
    EXPECT_EQ(hit.damage, m.stats.damage);
    EXPECT_FLOAT_EQ(hit.stunForce, 5.0f);
    EXPECT_FLOAT_EQ(hit.stunTime, 0.3f);
    EXPECT_EQ(hit.characterType, Battle::CharacterType::Character);
    EXPECT_EQ(hit.idSender, m.core->combat->getColliderInstanceID());
    EXPECT_FLOAT_EQ(hit.hitDirection.x, 1.0f);
  }
  EXPECT_TRUE(m.queueAction.Empty());
  EXPECT_EQ(actionShown(m), "Empty");
}

TEST_F(GreenMechaTest, TheSpikesRiseTowardsTheTargetAfterTheTellAndHitItOnce) {
  GreenMecha& m = mecha(0.0f);
  battle_test::TestFighter& target = standingTarget(-5.0f);
  m.spikes.target = &target.transform();
  runOnly(m, m.spikes);
  step();
  EXPECT_EQ(actionShown(m), "Raise");
  run(0.5);
  // The tell turned the mecha to its target; nothing has risen yet.
  EXPECT_EQ(m.Facing(), -1);
  EXPECT_TRUE(target.reactions.empty());
  run(0.6);
  EXPECT_EQ(actionShown(m), "Throw");
  run(0.9);
  ASSERT_EQ(target.reactions.size(), 1u);
  const Battle::DamageInfo& hit = target.reactions[0];
  EXPECT_EQ(hit.damage, m.stats.damage);
  EXPECT_FLOAT_EQ(hit.stunForce, Battle::SpikeCollider::kStunForce);
  EXPECT_FLOAT_EQ(hit.stunTime, Battle::SpikeCollider::kStunTime);
  EXPECT_FLOAT_EQ(hit.hitDirection.x, -1.0f);
  EXPECT_FLOAT_EQ(hit.hitDirection.y, 1.0f);
  EXPECT_EQ(hit.characterType, Battle::CharacterType::Boss);
  EXPECT_TRUE(m.queueAction.Empty());
  EXPECT_EQ(m.spikes.state, 2);
}

TEST_F(GreenMechaTest, TheRocketsLeaveThePodsWithHalfTheDamageAndOnlyTheFirstPodsLaunchSound) {
  GreenMecha& m = mecha(0.0f);
  engine::AudioService::current().silent()->clearStarted();
  runOnly(m, m.rockets);
  run(2.6);
  EXPECT_EQ(heard("sfx_rocket_deploy"), 4);
  EXPECT_EQ(heard("missile_launch"), 1);
  int rockets = 0;
  for (const auto& o : scene().objects()) {
    if (Battle::Rocket* r = o->get<Battle::Rocket>()) {
      ++rockets;
      EXPECT_EQ(r->damageInfo.damage, m.stats.damage / 2);
      EXPECT_EQ(r->damageInfo.idSender, m.core->combat->getColliderInstanceID());
    }
  }
  EXPECT_EQ(rockets, 4);
}

TEST_F(GreenMechaTest, APodOrAStepSoundTheMechaLacksIsLoggedAndIgnored) {
  GreenMecha& m = mecha(0.0f);
  GreenMechaAnimator& handle = *m.mechaAnimator();
  engine::AudioService::current().silent()->clearStarted();
  for (int index : {-1, 4, 40}) {
    SCOPED_TRACE(index);
    engine::Log::clear();
    EXPECT_EQ(handle.DeployRocket(index), nullptr);
    EXPECT_TRUE(engine::Log::contains("no rocket pod " + std::to_string(index)));
    engine::Log::clear();
    handle.FootStep(index < 0 ? index : index - 2);
    EXPECT_TRUE(engine::Log::contains("no footstep sound"));
  }
  EXPECT_EQ(heard("sfx_rocket_deploy"), 0);
  EXPECT_EQ(heard("sfx_footstep"), 0);
  handle.FootStep(1);
  EXPECT_EQ(heard("sfx_footstep"), 1);
}

TEST_F(GreenMechaTest, AClipWalksTheMechaAtFiveWhileItSaysSoAndAFallenOneNever) {
  GreenMecha& m = mecha(0.0f);
  m.stateMachine.Clear();
  m.Flip();
  GreenMechaAnimator& handle = *m.mechaAnimator();
  handle.EnableMoveOnAnimator();
  step();
  EXPECT_FLOAT_EQ(m.core->movement->currentVelecity.x, -GreenMechaAnimator::kAnimatorWalkSpeed);
  handle.DisableMoveOnAnimator();
  m.SetVelocityX(0.0f);
  step();
  EXPECT_FLOAT_EQ(m.core->movement->currentVelecity.x, 0.0f);
  handle.EnableMoveOnAnimator();
  m.OnTakeDamage(boss_test::BossFixture::hit(100000));
  step();
  EXPECT_FALSE(m.isActive);
  EXPECT_FLOAT_EQ(m.core->movement->currentVelecity.x, 0.0f);
}

TEST_F(GreenMechaTest, APauseInTheMiddleOfEachActionHoldsItAndResumeGoesOn) {
  for (const char* which : {"ATK1", "ATK2", "Raise"}) {
    SCOPED_TRACE(which);
    GreenMecha& m = mecha(0.0f);
    battle_test::TestFighter& target = standingTarget(30.0f);
    m.spikes.target = &target.transform();
    AIAction& action = actionPlaying(m, which);
    runOnly(m, action);
    run(0.6);
    const float punchesLeft = m.punches.actionTimer;
    const float rocketsLeft = m.rockets.actionTimer;
    const float spikesAt = m.spikes.timer;
    game->currentState = Battle::GAMESTATE::PAUSE;
    Battle::GameManager::onPause.raise();
    run(5.0);
    EXPECT_FLOAT_EQ(m.punches.actionTimer, punchesLeft);
    EXPECT_FLOAT_EQ(m.rockets.actionTimer, rocketsLeft);
    EXPECT_FLOAT_EQ(m.spikes.timer, spikesAt);
    EXPECT_EQ(m.queueAction.Head(), &action);
    EXPECT_EQ(actionShown(m), which);
    game->currentState = Battle::GAMESTATE::RUNNING;
    Battle::GameManager::OnResume.raise();
    run(0.2);
    EXPECT_EQ(m.queueAction.Head(), &action);
    run(3.0);
    EXPECT_TRUE(m.queueAction.Empty());
    takeDown(m, &target.gameObject());
  }
}

TEST_F(GreenMechaTest, DeathInTheMiddleOfEachActionEndsItCleanlyUnderTheDieClip) {
  for (const char* which : {"ATK1", "ATK2", "Raise"}) {
    SCOPED_TRACE(which);
    GreenMecha& m = mecha(0.0f);
    battle_test::TestFighter& target = standingTarget(30.0f);
    m.spikes.target = &target.transform();
    m.stateMachine.Clear();
    m.queueAction.Clear();
    AIAction& first = actionPlaying(m, which);
    m.AddAction(first);
    Battle::TimedAnimationAction& second = &first == &m.punches ? m.rockets : m.punches;
    m.AddAction(second);
    run(0.3);
    m.OnTakeDamage(hit(static_cast<int>(m.stats.currentHealth)));
    EXPECT_FALSE(m.isActive);
    EXPECT_TRUE(m.queueAction.Empty());
    // No action was entered after the death: the second one never started its clock.
    EXPECT_FLOAT_EQ(second.actionTimer, 0.0f);
    run(1.0);
    EXPECT_EQ(actionShown(m), "Die");
    EXPECT_FLOAT_EQ(m.core->movement->currentVelecity.x, 0.0f);
    takeDown(m, &target.gameObject());
  }
}

}  // namespace
