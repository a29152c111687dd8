#include "game/boss/boss_attack_state.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "tests/game/boss/boss_fixture.hpp"

namespace {

using Battle::AttackLine;
using Battle::BossReach;

// A state that only counts its entries.
class CountingState : public Battle::State {
 public:
  using State::State;
  int entered = 0;
  void EnterState() override { ++entered; }
  void UpdateLogic() override {}
  void UpdatePhysic() override {}
  void ExitState() override {}
};

class BossAttackStateTest : public boss_test::BossFixture {};

TEST_F(BossAttackStateTest, ItQueuesTheLineOfTheTargetsBandRecoversThenIdlesOrSwitches) {
  struct Case {
    const char* what;
    float targetX;  // none when negative
    bool queues;
    bool chases;
  } cases[] = {{"a near target", 2.0f, true, false},
               {"a far target", 8.0f, false, true},
               {"no target", -1.0f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Battle::Boss& boss = bossInPlay();
    engine::GameObject* player = c.targetX >= 0.0f ? &seenPlayer(c.targetX).gameObject() : nullptr;
    CountingState idle(&boss, "Idle"), chase(&boss, "Chase");
    boss_test::CountingAction first(&boss, 5.0f), second(&boss, 5.0f);
    Battle::BossAttackState attack(&boss, &idle);
    attack.plan.bands = {{BossReach::Within(3.0f), {AttackLine::Queue({&first, &second}, 1.0f)}},
                         {BossReach::Any(), {AttackLine::Switch(&chase)}}};
    // The boss faces away: the attack turns it to the target first.
    if (c.targetX >= 0.0f && boss.Facing() == 1) boss.Flip();
    boss.SwitchState(attack);
    EXPECT_EQ(boss.queueAction.Count(), c.queues ? 2u : 0u);
    EXPECT_EQ(boss.queueAction.Head(), c.queues ? &first : nullptr);
    EXPECT_EQ(chase.entered, c.chases ? 1 : 0);
    EXPECT_EQ(idle.entered, c.targetX < 0.0f ? 1 : 0);
    if (c.targetX >= 0.0f) {
      EXPECT_EQ(boss.Facing(), 1);
    }
    if (c.queues) {
      EXPECT_EQ(boss.currentState(), &attack);
      run(0.9);
      EXPECT_EQ(idle.entered, 0);
      run(0.2);
      // Back to the idle; the actions go on.
      EXPECT_EQ(idle.entered, 1);
      EXPECT_EQ(boss.queueAction.Head(), &first);
    }
    takeDown(boss, player);
  }
}

}  // namespace
