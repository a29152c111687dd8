#include "game/boss/boss_hitbox.hpp"

#include <array>

#include <glm/vec3.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/boss/boss.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/i_damage.hpp"

namespace Battle {
namespace {

// More fighters than a boss level ever holds.
constexpr std::size_t kHitBuffer = 16;

}  // namespace

BossHitbox ReadHitbox(const engine::ContentRecord& record, const BossHitbox& base) {
  return {.offset = record.vec2("offset", base.offset),
          .size = record.vec2("size", base.size),
          .radius = record.number("radius", base.radius),
          .damageDivisor = record.integer("damageDivisor", base.damageDivisor),
          .stunForce = record.number("stunForce", base.stunForce),
          .stunTime = record.number("stunTime", base.stunTime),
          .directionY = record.number("directionY", base.directionY),
          .ownType = record.flag("ownType", base.ownType)};
}

int FireHitbox(Boss& boss, const BossHitbox& hitbox) {
  std::array<engine::Collider*, kHitBuffer> found{};
  const glm::vec3 p = boss.gameObject().position();
  const float facing = static_cast<float>(boss.Facing());
  const glm::vec2 at(p.x + hitbox.offset.x * facing, p.y + hitbox.offset.y);
  const engine::PhysicsWorld& world = engine::PhysicsWorld::instance();
  const int count = hitbox.radius > 0.0f
                        ? world.overlapCircle(at, hitbox.radius, boss.layerTarget, found)
                        : world.overlapBox(at, hitbox.size, 0.0f, boss.layerTarget, found);
  const Combat* self = boss.core ? boss.core->combat : nullptr;
  DamageInfo info;
  info.damage = boss.stats.damage / (hitbox.damageDivisor > 0 ? hitbox.damageDivisor : 1);
  info.idSender = self ? self->getColliderInstanceID() : 0;
  info.hitDirection = {facing, hitbox.directionY};
  info.stunForce = hitbox.stunForce;
  info.stunTime = hitbox.stunTime;
  info.characterType = hitbox.ownType ? boss.characterType : CharacterType::Character;
  int hits = 0;
  for (int i = 0; i < count; ++i) {
    engine::Collider* c = found[static_cast<std::size_t>(i)];
    if (!c || (self && self->IsSelfCollider(*c))) continue;
    if (IDamage* receiver = c->gameObject().get<IDamage>()) {
      receiver->TakeDamage(info);
      ++hits;
    }
  }
  return hits;
}

}  // namespace Battle
