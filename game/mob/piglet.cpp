/*
 * Puts the charge state in the chase slot after each base initialisation, which would otherwise
 * leave the basic chase there.
 */
#include "game/mob/piglet.hpp"

#include "game/mob/piglet_attack_state.hpp"

namespace Battle {

Piglet::Piglet() = default;
Piglet::~Piglet() = default;

void Piglet::Initialize() {
  // Read before the base call, which sets isFirstInit.
  const bool first = !isFirstInit;
  GroundEnemy::Initialize();
  if (first) charge_ = std::make_unique<PigletAttackState>(this);
  chaseState = charge_.get();
}

}  // namespace Battle
