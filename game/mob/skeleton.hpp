#pragma once

#include "game/mob/ground_enemy.hpp"

namespace Battle {

// The sentry: never walks; its only state is the attack, on whatever comes into range.
class Skeleton : public GroundEnemy {
 public:
  void Initialize() override;
};

}  // namespace Battle
