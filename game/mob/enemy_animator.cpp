/*
 * Completes the Character set-up first, then equips defaultWeapon, on every Initialize.
 */
#include "game/mob/enemy_animator.hpp"

namespace Battle {

void EnemyAnimator::Initialize(Controller* owner) {
  Character::Initialize(owner);
  EquipWeapon(defaultWeapon);
}

}  // namespace Battle
