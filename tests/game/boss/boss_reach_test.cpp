#include "game/boss/boss_reach.hpp"

#include <gtest/gtest.h>

namespace {

using Battle::BossReach;

TEST(BossReachTest, WithinHoldsAtItsDistanceNearerThanOnlyShortOfIt) {
  struct Case {
    BossReach reach;
    float distance;
    bool holds;
  } cases[] = {{BossReach::Within(3.0f), 3.0f, true},
               {BossReach::Within(3.0f), 3.01f, false},
               {BossReach::NearerThan(3.0f), 3.0f, false},
               {BossReach::NearerThan(3.0f), 2.99f, true},
               {BossReach::Any(), 1.0e6f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", limit " << c.reach.distance
                                    << (c.reach.inclusive ? " within" : " nearer than"));
    EXPECT_EQ(c.reach.Holds(c.distance * c.distance), c.holds);
  }
}

}  // namespace
