#pragma once

namespace Battle {

struct Stats;

// The fighting numbers of one fighter: health and the damage of its hits.
class CharacterStats {
 public:
  float currentHealth = 0.0f;
  // The maximum.
  float health = 0.0f;
  int damage = 0;

  // 80 + 20 x level: level 1 gives 100.
  static int GetHealth(int level);
  // 15 + 5 x level: level 1 gives 20.
  static int GetDamage(int level);

  // Maximum health from the health level, damage from the strength level; the overall level
  // plays no part and the current health is left as it is.
  void InitializeStats(const Stats& stats);
  // Back to full health.
  void ResetStats();
  // No floor: the health may go below 0.
  void ApplyDamage(float amount);
  // currentHealth / health; 0 or less means dead. A record without maximum health reads 0
  // rather than dividing by it.
  float normalizedHealth() const;
};

}  // namespace Battle
