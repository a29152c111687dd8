/*
 * Pins the starting values of a stats record and the argument order of its three-value
 * constructor.
 */
#include "game/character/stats.hpp"

#include <gtest/gtest.h>

namespace {

using Battle::Stats;

TEST(StatsTest, ANewRecordIsOneOneOne) {
  const Stats stats;
  EXPECT_EQ(stats.level, 1);
  EXPECT_EQ(stats.healthLevel, 1);
  EXPECT_EQ(stats.strengthLevel, 1);
}

TEST(StatsTest, TheSecondConstructorTakesLevelHealthAndStrengthInThatOrder) {
  // Three different values, since equal ones would hide swapped arguments.
  const Stats stats(7, 3, 4);
  EXPECT_EQ(stats.level, 7);
  EXPECT_EQ(stats.healthLevel, 3);
  EXPECT_EQ(stats.strengthLevel, 4);
}

}  // namespace
