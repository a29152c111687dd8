#include "game/boss/attack_plan.hpp"

#include <gtest/gtest.h>

#include "tests/game/boss/boss_fixture.hpp"

namespace {

using Battle::AttackLine;
using Battle::BossReach;

TEST(AttackPlanTest, ATargetFallsInTheFirstBandThatReachesItAndTheRollPicksItsLine) {
  boss_test::CountingAction combo(nullptr), laser(nullptr), orb(nullptr);
  Battle::AttackPlan plan;
  plan.bands = {
      {BossReach::Within(4.0f),
       {AttackLine::Queue({&combo, &combo}, 2.0f, 30), AttackLine::Queue({&orb, &combo}, 2.0f, 60),
        AttackLine::Queue({&combo, &laser}, 4.0f)}},
      {BossReach::Any(),
       {AttackLine::Switch(nullptr, 51), AttackLine::Queue({&orb, &laser}, 4.0f)}}};
  struct Case {
    float distance;
    int roll;
    const AttackLine* line;
  } cases[] = {
      {1.0f, 0, &plan.bands[0].lines[0]},
      {1.0f, 29, &plan.bands[0].lines[0]},
      {4.0f, 30, &plan.bands[0].lines[1]},
      {2.0f, 59, &plan.bands[0].lines[1]},
      {3.0f, 60, &plan.bands[0].lines[2]},
      {3.0f, 99, &plan.bands[0].lines[2]},
      // Just beyond the band: the next one.
      {4.01f, 50, &plan.bands[1].lines[0]},
      {40.0f, 51, &plan.bands[1].lines[1]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", roll " << c.roll);
    EXPECT_EQ(plan.Pick(c.distance * c.distance, c.roll), c.line);
  }
  EXPECT_EQ(plan.bands[0].lines[1].actions, (std::vector<Battle::AIAction*>{&orb, &combo}));
  EXPECT_FLOAT_EQ(plan.bands[0].lines[2].recover, 4.0f);

  // A band of one line needs no roll; a table that does not reach the target picks nothing.
  Battle::AttackPlan near;
  near.bands = {{BossReach::NearerThan(3.0f), {AttackLine::Queue({&combo}, 1.0f)}}};
  EXPECT_EQ(near.Pick(8.99f), &near.bands[0].lines[0]);
  EXPECT_EQ(near.Pick(9.0f), nullptr);
}

}  // namespace
