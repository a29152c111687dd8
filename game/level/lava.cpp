/*
 * Finds the fighter's controller through its Combat, kills it and puts pooled flames where it
 * stood. The controller's isActive flag guards the whole sequence, sound included.
 */
#include "game/level/lava.hpp"

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/character/combat.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/common/audio_manager.hpp"

namespace Battle {

void Lava::onTriggerEnter(engine::Collider& other) {
  Combat* combat = other.gameObject().get<Combat>();
  Controller* controller = combat && combat->core ? combat->core->controller : nullptr;
  // Dead already (its body may sink in for a while): the death was told once.
  if (!controller || !controller->isActive) return;

  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayOneShot("FireExplosion", 1.0f, 0.0f, nullptr);
  }
  // Read before Die, so the flames appear at the place of contact whatever the death does to the
  // fighter's object.
  const glm::vec3 at = other.gameObject().position();
  controller->Die(true);

  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(kFxPool);
  engine::GameObject* flames = pool.spawn(kFireDeath, at);
  if (!flames) return;
  // The flames are reused, so their emitter is started again at each spawn; the return to the pool
  // is scheduled right after.
  if (auto* particles = flames->getInChildren<engine::ParticleEmitter>()) particles->play();
  pool.despawn(*flames, kFireDeathSeconds);
}

}  // namespace Battle
