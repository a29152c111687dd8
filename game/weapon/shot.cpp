/*
 * Turns one step of a ranged weapon into a flying projectile: the hit is built first, then an
 * object comes from the pool, and Initialize gives it direction and damage. A bad step or an empty
 * template returns before the pool is touched.
 */
#include "game/weapon/shot.hpp"

#include <string>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/character/combat.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/weapon.hpp"
#include "game/projectile/projectile.hpp"
#include "game/weapon/weapon_hit.hpp"

namespace Battle {

Projectile* FireWeaponShot(const Weapon& weapon, Controller& wielder, int indexSkill,
                           std::string_view projectileTemplate, const glm::vec3& from) {
  const Combat* combat = wielder.core ? wielder.core->combat : nullptr;
  // Without a core or combat the sender id is 0 and the shot still goes out.
  const auto hit =
      MakeWeaponHit(weapon, wielder, indexSkill, combat ? combat->getColliderInstanceID() : 0);
  if (!hit) return nullptr;
  if (projectileTemplate.empty()) {
    engine::logError("weapon '" + weapon.gameObject().name() + "' has no projectile to fire");
    return nullptr;
  }
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(Projectile::kPoolName);
  engine::GameObject* shot = pool.spawn(projectileTemplate, from);
  if (!shot) return nullptr;
  // The component may sit on a child of the spawned object, not just its root.
  Projectile* projectile = shot->getInChildren<Projectile>();
  if (!projectile) {
    engine::logError("'" + std::string(projectileTemplate) + "' is no projectile; put back");
    pool.despawn(*shot);
    return nullptr;
  }
  // Facing left gives the direction (-1, 0).
  projectile->Initialize({static_cast<float>(FacingOf(wielder)), 0.0f}, *hit);
  return projectile;
}

}  // namespace Battle
