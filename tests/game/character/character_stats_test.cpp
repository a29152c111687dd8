/*
 * Checks the arithmetic of CharacterStats, from levels to health and damage and on to the
 * normalized health. InitializeStats leaves the current health alone, so ResetStats must follow it
 * before the record reads full.
 */
#include "game/character/character_stats.hpp"

#include <gtest/gtest.h>

#include "game/character/stats.hpp"

namespace {

using Battle::CharacterStats;
using Battle::Stats;

TEST(CharacterStatsTest, HealthAndDamageGrowWithTheirLevels) {
  struct Case {
    int level;
    int health;
    int damage;
  };
  // Both grow linearly: 80 + 20 * level for health and 15 + 5 * level for damage, so level 10
  // gives 280 and 65.
  for (const Case& c :
       {Case{0, 80, 15}, Case{1, 100, 20}, Case{3, 140, 30}, Case{4, 160, 35}, Case{10, 280, 65}}) {
    EXPECT_EQ(CharacterStats::GetHealth(c.level), c.health) << "level " << c.level;
    EXPECT_EQ(CharacterStats::GetDamage(c.level), c.damage) << "level " << c.level;
  }
}

TEST(CharacterStatsTest, InitializeTakesHealthFromHealthLevelAndDamageFromStrength) {
  CharacterStats stats;
  stats.currentHealth = 12.0f;
  // The overall level (9) plays no part.
  stats.InitializeStats(Stats(9, 3, 4));
  EXPECT_FLOAT_EQ(stats.health, 140.0f);
  EXPECT_EQ(stats.damage, 35);
  EXPECT_FLOAT_EQ(stats.currentHealth, 12.0f);
  stats.ResetStats();
  EXPECT_FLOAT_EQ(stats.currentHealth, 140.0f);
  EXPECT_FLOAT_EQ(stats.normalizedHealth(), 1.0f);
}

TEST(CharacterStatsTest, DamageHasNoFloorAndBelowZeroReadsDead) {
  CharacterStats stats;
  stats.InitializeStats(Stats());
  stats.ResetStats();
  // Default Stats give 100 health, so 25 damage leaves 75 / 100.
  stats.ApplyDamage(25.0f);
  EXPECT_FLOAT_EQ(stats.normalizedHealth(), 0.75f);
  stats.ApplyDamage(100.0f);
  EXPECT_FLOAT_EQ(stats.currentHealth, -25.0f);
  EXPECT_LT(stats.normalizedHealth(), 0.0f);
}

TEST(CharacterStatsTest, ARecordWithoutMaximumHealthReadsZeroNotNaN) {
  const CharacterStats stats;
  EXPECT_EQ(stats.normalizedHealth(), 0.0f);
}

}  // namespace
