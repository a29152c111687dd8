/*
 * Builds the two visuals of a fighter's return: a pooled particle burst that hands itself back
 * after a delay, and a ring that stays under the fighter until it is switched on.
 */
#include "game/character/respawn_shield.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/shape_renderer.hpp"

namespace Battle {
namespace {

constexpr float kRespawnEffectLife = 1.0f;
constexpr float kRespawnEffectTiltDegrees = -90.0f;
constexpr const char* kFxPool = "FX";
constexpr const char* kRespawnEffect = "RespawnFX";

}  // namespace

void PlayRespawnEffect(const glm::vec3& at) {
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(kFxPool);
  // About x, -90 degrees turns the local +z axis to +y, so whatever the effect sends along z goes
  // up the screen.
  const glm::quat tilt =
      glm::angleAxis(glm::radians(kRespawnEffectTiltDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
  engine::GameObject* effect = pool.spawn(kRespawnEffect, at, tilt);
  if (!effect) return;
  if (auto* particles = effect->getInChildren<engine::ParticleEmitter>()) particles->play();
  // Scheduled right after play: the delay gives the burst its second on screen before the pool
  // takes the object.
  pool.despawn(*effect, kRespawnEffectLife);
}

engine::GameObject& BuildShield(engine::Scene& scene, engine::GameObject& root,
                                const engine::ContentRecord& shield) {
  engine::GameObject& o = scene.create("Shield", &root.transform());
  const glm::vec2 offset = shield.vec2("offset", {0.0f, 0.8f});
  o.setLocalPosition(glm::vec3(offset.x, offset.y, 0.0f));
  auto& ring = o.add<engine::ShapeRenderer>();
  ring.kind = engine::ShapeKind::Circle;
  // One number feeds both sides of the size, which keeps the ring round.
  const float diameter = shield.number("diameter", 2.4f);
  ring.size = {diameter, diameter};
  ring.outline = shield.number("outline", 0.08f);
  ring.color = shield.colour("color", engine::Color::white());
  ring.layer = shield.integer("layer", 11);
  // Hidden last, once the ring is fully set up.
  o.setActive(false);
  return o;
}

}  // namespace Battle
