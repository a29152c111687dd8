/*
 * Looks up the damage receiver on the entering collider's own object and passes it the stored hit.
 */
#include "game/level/electric.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/i_damage.hpp"

namespace Battle {

void Electric::onTriggerEnter(engine::Collider& other) {
  if (IDamage* receiver = other.gameObject().get<IDamage>()) receiver->TakeDamage(damage);
}

}  // namespace Battle
