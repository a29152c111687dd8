#include "game/projectile/projectile.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/character/controller.hpp"
#include "game/character/i_damage.hpp"
#include "game/common/game_layers.hpp"

namespace Battle {

void Projectile::Initialize(glm::vec2 flightDirection, const DamageInfo& hit) {
  direction = flightDirection;
  damageInfo = hit;
  // Kept for the whole flight: the shooter may die before its shot lands.
  const Controller* shooter = hit.owner.get();
  shooterTargets = shooter ? shooter->TargetLayers() : 0;
  // Taken per shot, not kept across shots: the layer table starts over with every engine.
  fighterLayers = GameLayers::Bit(GameLayers::kPlayer) | GameLayers::Bit(GameLayers::kEnemy) |
                  GameLayers::Bit(GameLayers::kMob);
  SetColliderEnabled(true);
  Show(display, true);
  Show(impact, false);
  isActive = true;
  isPooled = false;
  lifeTimer = 0.0f;
  // A shot out again moves as its subclass sets it up, not as it was when it last paused.
  held_.reset();
}

void Projectile::UpdateLogic() {
  if (isActive) Move();
}

void Projectile::Move() {
  // The direction is not normalized, so its length scales the speed: direction (2, 0) at speed 5
  // covers 10 units a second.
  const glm::vec2 step = direction * speed * engine::Time::deltaTime();
  gameObject().setPosition(gameObject().position() + glm::vec3(step, 0.0f));
}

// A positive time just arms the countdown in update, and a later call replaces an earlier one. The
// object stays in the scene until then, which leaves time for an impact effect.
void Projectile::Deactive(float time) {
  lifeTimer = time;
  if (time <= 0.0f) {
    lifeTimer = 0.0f;
    ReturnToPool();
  }
}

glm::quat Projectile::LookAlong(glm::vec2 along) {
  if (glm::dot(along, along) <= 0.0f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // For (0, 1) the angle is atan2(1, 0), a quarter turn, so local +x ends up pointing up.
  return glm::angleAxis(std::atan2(along.y, along.x), glm::vec3(0.0f, 0.0f, 1.0f));
}

engine::LayerMask Projectile::ContactLayers(engine::LayerMask layerContact) const {
  if (shooterTargets == 0) return layerContact;
  // With a template mask of ground, player and mob and a shooter that targets the player, the
  // fighter bits are cleared first and the result is ground and player.
  return (layerContact & ~fighterLayers) | shooterTargets;
}

bool Projectile::AcceptsContact(const engine::Collider& other,
                                engine::LayerMask layerContact) const {
  return isActive && engine::Layers::contains(ContactLayers(layerContact), other.layer()) &&
         !IsSender(other);
}

bool Projectile::IsSender(const engine::Collider& other) const {
  // An idSender of 0 means the hit names no collider, so it must not be compared.
  if (damageInfo.idSender != 0 && other.instanceId() == damageInfo.idSender) return true;
  // The hit names only the sender's hit collider; its solid body must not stop the shot
  // either.
  const Controller* owner = damageInfo.owner.get();
  return owner && other.gameObject().getInParent<Controller>() == owner;
}

bool Projectile::Hit(engine::Collider& other) const {
  IDamage* receiver = other.gameObject().get<IDamage>();
  if (!receiver) return false;
  receiver->TakeDamage(damageInfo);
  return true;
}

void Projectile::SetColliderEnabled(bool on) {
  if (engine::Collider* own = gameObject().get<engine::Collider>()) own->setEnabled(on);
}

void Projectile::Show(engine::GameObject* part, bool on) {
  if (!part) return;
  part->setActive(on);
  if (!on) return;
  if (auto* particles = part->get<engine::ParticleEmitter>()) particles->play();
}

void Projectile::update() {
  switch (pause_.Poll()) {
    case MatchPauseWatch::Change::Began:
      HoldBody(true);
      break;
    case MatchPauseWatch::Change::Ended:
      HoldBody(false);
      break;
    case MatchPauseWatch::Change::None:
      break;
  }
  if (pause_.Paused()) return;
  UpdateLogic();
  if (lifeTimer > 0.0f && !isPooled) {
    lifeTimer -= engine::Time::deltaTime();
    if (lifeTimer <= 0.0f) {
      lifeTimer = 0.0f;
      ReturnToPool();
    }
  }
}

void Projectile::HoldBody(bool hold) {
  auto* body = gameObject().get<engine::Body>();
  if (!body) return;
  if (hold) {
    held_ = HeldBody{body->type(), body->velocity()};
    body->setType(engine::BodyType::Static);
    return;
  }
  if (!held_) return;
  body->setType(held_->type);
  body->setVelocity(held_->velocity);
  held_.reset();
}

void Projectile::onTriggerEnter(engine::Collider& other) {
  OnCollision(other);
}

void Projectile::ReturnToPool() {
  // Both flags are set before the object is handed over, since after despawn it belongs to the
  // pool again.
  isPooled = true;
  isActive = false;
  engine::GameObject& self = gameObject();
  if (engine::Engine::exists()) {
    if (auto* pools = engine::Engine::current().service<engine::PoolRegistry>()) {
      if (engine::ObjectPool* pool = pools->poolOf(self)) {
        pool->despawn(self);
        return;
      }
    }
  }
  self.scene().destroy(self);
}

}  // namespace Battle
