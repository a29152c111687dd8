/*
 * Draws a total level near the player's, then splits it between health and strength.
 */
#include "match/level/enemy_stats_roll.hpp"

#include "engine/core/random.hpp"

namespace Battle {
namespace {

// A uniform integer from `low` to `high`, both included.
int between(int low, int high) {
  return engine::Random::range(low, high + 1);
}

int rollLevel(int a, int levelSelect) {
  const int b = between(0, 99);
  if (levelSelect <= 10) {
    const int c = between(1, 3);
    return b < 30 ? a + c : a - c;
  }
  if (levelSelect <= 30) return b < 50 ? a + between(2, 4) : a - between(0, 2);
  if (levelSelect <= 60) return b < 50 ? a + between(2, 5) : a;
  return b < 70 ? a + between(2, 7) : a;
}

}  // namespace

Stats RollEnemyStats(int playerLevel, int levelSelect) {
  const int a = rollLevel(playerLevel, levelSelect);
  const int half = a / 2;
  // With a = 5, half is 2 and h is 2..4, leaving strength 3..1. With a = 0, half is not below a,
  // so no empty range is drawn.
  const int h = half < a ? between(half, a - 1) : half;
  return Stats(1, h, a - h);
}

}  // namespace Battle
