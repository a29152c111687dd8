#pragma once

#include <memory>

#include "game/mob/ground_enemy.hpp"

namespace Battle {

class PigletAttackState;

// The charger: instead of a chase it loops charges (a rolling hop or a slide) at whatever is
// in view, hitting each fighter once per charge.
class Piglet : public GroundEnemy {
 public:
  Piglet();
  ~Piglet() override;

  void Initialize() override;

 private:
  std::unique_ptr<PigletAttackState> charge_;
};

}  // namespace Battle
