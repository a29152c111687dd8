#include "game/boss/timed_chase_state.hpp"

#include <gtest/gtest.h>

#include "tests/game/boss/boss_fixture.hpp"

namespace {

// A chase that only counts how it ended.
class CountingChase : public Battle::TimedChaseState {
 public:
  using TimedChaseState::TimedChaseState;
  int over = 0;
  int lost = 0;

 protected:
  void ChaseOver() override { ++over; }
  void TargetLost() override { ++lost; }
};

class TimedChaseStateTest : public boss_test::BossFixture {};

TEST_F(TimedChaseStateTest, TheChaseEndsInReachOrWhenItsTimeIsUpAndTellsAboutALostTarget) {
  struct Case {
    const char* what;
    float targetX;  // none when negative
    Battle::BossReach strike;
    float runFor;
    int over;
    int lost;
  } cases[] = {
      {"a target out of reach, the time not up", 5.0f, Battle::BossReach::Within(3.0f), 0.9, 0, 0},
      {"a target out of reach, the time up", 5.0f, Battle::BossReach::Within(3.0f), 1.1, 1, 0},
      {"a target within reach", 2.5f, Battle::BossReach::Within(3.0f), 0.05, 1, 0},
      {"a target beyond a shorter reach", 2.5f, Battle::BossReach::NearerThan(2.0f), 0.05, 0, 0},
      {"no target", -1.0f, Battle::BossReach::Within(3.0f), 0.05, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Battle::Boss& boss = bossInPlay();
    engine::GameObject* player = c.targetX >= 0.0f ? &seenPlayer(c.targetX).gameObject() : nullptr;
    CountingChase chase(&boss, 1.0f, 1.0f, c.strike);
    boss.SwitchState(chase);
    EXPECT_FLOAT_EQ(chase.timer, 1.0f);
    // Counted once each: the first frame that ends it ends the count.
    for (double t = 0.0; t < c.runFor && chase.over + chase.lost == 0; t += 1.0 / 60.0) step();
    EXPECT_EQ(chase.over, c.over);
    EXPECT_EQ(chase.lost, c.lost);
    takeDown(boss, player);
  }
}

}  // namespace
