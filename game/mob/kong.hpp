#pragma once

#include "game/mob/ground_enemy.hpp"

namespace Battle {

// The gorilla: shrugs hits off (the damage number only: no reaction clip, no turn about, no
// particles, so it cannot be stun-locked) and pays more for its death.
class Kong : public GroundEnemy {
 public:
  static constexpr int kKongReward = 150;

 protected:
  int KillReward() const override { return kKongReward; }
  bool ReactsToHits() const override { return false; }
};

}  // namespace Battle
