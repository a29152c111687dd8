/*
 * Each step fires one arrow through FireWeaponShot, starting at the spawn point or, without one,
 * at the bow.
 */
#include "game/weapon/bow.hpp"

#include "engine/core/transform.hpp"
#include "game/weapon/shot.hpp"

namespace Battle {

void Bow::TriggerSkill(Controller& controller, int indexSkill) {
  const glm::vec3 from = posSpawn ? posSpawn->position() : transform().position();
  FireWeaponShot(*this, controller, indexSkill, arrow, from);
}

}  // namespace Battle
