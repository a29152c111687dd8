#pragma once

#include "game/mob/ground_enemy.hpp"

namespace Battle {

// The gorilla: shrugs hits off (the damage number only, no stun clip, no particles) and pays
// more for its death.
class Kong : public GroundEnemy {
 public:
  static constexpr int kKongReward = 150;

 protected:
  int KillReward() const override { return kKongReward; }
  bool ReactsToHits() const override { return false; }
};

}  // namespace Battle
