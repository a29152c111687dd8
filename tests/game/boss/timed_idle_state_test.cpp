#include "game/boss/timed_idle_state.hpp"

#include <gtest/gtest.h>

#include "tests/game/boss/boss_fixture.hpp"

namespace {

// An idle that only counts the frames it found its wait over.
class CountingIdle : public Battle::TimedIdleState {
 public:
  using TimedIdleState::TimedIdleState;
  int over = 0;

 protected:
  void WaitOver() override { ++over; }
};

class TimedIdleStateTest : public boss_test::BossFixture {};

TEST_F(TimedIdleStateTest, TheWaitIsDrawnInItsRangeOnEveryEntryAndThenItIsOver) {
  Battle::Boss& boss = bossInPlay();
  CountingIdle idle(&boss, 0.5f, 1.0f);
  for (int entry = 0; entry < 5; ++entry) {
    SCOPED_TRACE(testing::Message() << "entry " << entry);
    idle.over = 0;
    boss.SwitchState(idle);
    EXPECT_GE(idle.timer, 0.5f);
    EXPECT_LE(idle.timer, 1.0f);
    run(0.45);
    EXPECT_EQ(idle.over, 0);
    run(0.6);
    // Over from the frame the wait ran out, every frame until the boss leaves.
    EXPECT_GT(idle.over, 1);
  }
  boss.stateMachine.Clear();
}

}  // namespace
