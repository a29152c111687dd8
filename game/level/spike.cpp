/*
 * Turns a trigger contact into one hit, looking for the receiver on the touched collider's own
 * object; fields other than `damage` keep their DamageInfo defaults.
 */
#include "game/level/spike.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/damage_info.hpp"
#include "game/character/i_damage.hpp"

namespace Battle {

void Spike::onTriggerEnter(engine::Collider& other) {
  IDamage* receiver = other.gameObject().get<IDamage>();
  if (!receiver) return;
  DamageInfo hit;
  hit.damage = damage;
  receiver->TakeDamage(hit);
}

}  // namespace Battle
