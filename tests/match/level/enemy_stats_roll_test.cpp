#include "match/level/enemy_stats_roll.hpp"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.hpp"

namespace {

using Battle::RollEnemyStats;
using Battle::Stats;

// The drawn a of every band, from a player at level 10 (2 for the first band), over many
// draws: every value the band allows comes up, and nothing else.
TEST(EnemyStatsRollTest, EachBandDrawsTheLevelsItAllows) {
  struct Band {
    int player;
    int level;
    std::set<int> allowed;
  };
  const Band bands[] = {
      {2, 1, {-1, 0, 1, 3, 4, 5}},
      {2, 10, {-1, 0, 1, 3, 4, 5}},
      {10, 11, {8, 9, 10, 12, 13, 14}},
      {10, 30, {8, 9, 10, 12, 13, 14}},
      {10, 31, {10, 12, 13, 14, 15}},
      {10, 60, {10, 12, 13, 14, 15}},
      {10, 61, {10, 12, 13, 14, 15, 16, 17}},
  };
  for (const Band& band : bands) {
    SCOPED_TRACE(band.level);
    engine::Random::seed(static_cast<std::uint64_t>(band.level));
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
      const Stats s = RollEnemyStats(band.player, band.level);
      EXPECT_EQ(s.level, 1);
      seen.insert(s.healthLevel + s.strengthLevel);
    }
    EXPECT_EQ(seen, band.allowed);
  }
}

TEST(EnemyStatsRollTest, TheHealthLevelTakesHalfToAllButOneOfTheDrawnLevel) {
  engine::Random::seed(3);
  std::set<int> healthAt14;
  for (int i = 0; i < 3000; ++i) {
    const Stats s = RollEnemyStats(10, 11);
    const int a = s.healthLevel + s.strengthLevel;
    EXPECT_GE(s.healthLevel, a / 2) << a;
    if (a > 1) {
      EXPECT_LE(s.healthLevel, a - 1) << a;
    }
    if (a == 14) healthAt14.insert(s.healthLevel);
  }
  EXPECT_EQ(healthAt14, (std::set<int>{7, 8, 9, 10, 11, 12, 13}));
}

TEST(EnemyStatsRollTest, SmallLevelsGiveNoHealthLevel) {
  // a = 1: health 0 and strength 1; a of 0 or below: health 0, the rest strength.
  engine::Random::seed(11);
  bool sawOne = false;
  for (int i = 0; i < 3000; ++i) {
    const Stats s = RollEnemyStats(2, 1);
    const int a = s.healthLevel + s.strengthLevel;
    if (a > 1) continue;
    EXPECT_EQ(s.healthLevel, 0) << a;
    EXPECT_EQ(s.strengthLevel, a);
    sawOne = sawOne || a == 1;
  }
  EXPECT_TRUE(sawOne);
}

}  // namespace
