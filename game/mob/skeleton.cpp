/*
 * Points patrol and chase at the attack, then enters it.
 */
#include "game/mob/skeleton.hpp"

namespace Battle {

void Skeleton::Initialize() {
  GroundEnemy::Initialize();
  patrol = attackState;
  chaseState = attackState;
  SwitchState(*attackState);
}

}  // namespace Battle
