#include "game/boss/boss_shot.hpp"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/assets/pool_registry.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "game/boss/boss.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/projectile/projectile.hpp"

namespace Battle {
namespace {

engine::GameObject* Make(Boss& boss, const BossShot& shot) {
  engine::Transform* level = boss.transform().parent();
  if (shot.pooled) {
    engine::ObjectPool& pool = engine::PoolRegistry::current().pool(Projectile::kPoolName);
    return pool.spawn(shot.projectileTemplate, shot.from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), level);
  }
  engine::GameObject* made = engine::Resources::instantiate(shot.projectileTemplate, level);
  if (made) made->setPosition(shot.from);
  return made;
}

void Discard(engine::GameObject& made, bool pooled) {
  if (pooled) {
    engine::PoolRegistry::current().despawn(made);
  } else {
    made.scene().destroy(made);
  }
}

}  // namespace

Projectile* FireBossShot(Boss& boss, const BossShot& shot) {
  engine::GameObject* made = Make(boss, shot);
  Projectile* projectile = made ? made->getInChildren<Projectile>() : nullptr;
  if (!projectile) {
    engine::logError("boss " + boss.gameObject().name() + ": '" +
                     std::string(shot.projectileTemplate) + "' is no projectile to fire");
    if (made) Discard(*made, shot.pooled);
    return nullptr;
  }
  projectile->Initialize(shot.direction, shot.hit);
  projectile->shooterTargets = boss.layerTarget;
  return projectile;
}

DamageInfo BossShotHit(const Boss& boss, int damageDivisor) {
  const Combat* combat = boss.core ? boss.core->combat : nullptr;
  DamageInfo hit;
  hit.damage = boss.stats.damage / (damageDivisor > 0 ? damageDivisor : 1);
  hit.idSender = combat ? combat->getColliderInstanceID() : 0;
  return hit;
}

glm::vec2 AimAt(const glm::vec3& from, const glm::vec3& to, glm::vec2 same) {
  const glm::vec2 along(to.x - from.x, to.y - from.y);
  if (glm::dot(along, along) <= 0.0f) return same;
  return glm::normalize(along);
}

glm::vec2 DirectionAt(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace Battle
