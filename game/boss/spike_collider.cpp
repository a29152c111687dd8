#include "game/boss/spike_collider.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/boss/ground_spikes.hpp"
#include "game/character/i_damage.hpp"
#include "game/common/audio_manager.hpp"

namespace Battle {

void SpikeCollider::Active(const DamageInfo& hit, GroundSpikes& row) {
  gameObject().setActive(true);
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot(activeSound, kSoundVolume, 0.0f, nullptr);
  }
  if (!coll) coll = gameObject().get<engine::Collider>();
  groundSpikes = &row;
  damageInfo = hit;
  damageInfo.stunForce = kStunForce;
  damageInfo.stunTime = kStunTime;
}

void SpikeCollider::Deactive() {
  gameObject().setActive(false);
}

void SpikeCollider::fixedUpdate() {
  if (!coll || !groundSpikes) return;
  const engine::Bounds box = coll->bounds();
  std::array<engine::Collider*, kContactSlots> found{};
  const int count =
      engine::PhysicsWorld::instance().overlapBox(box.center, box.size, 0.0f, layerContact, found);
  for (int i = 0; i < count; ++i) {
    engine::Collider* other = found[static_cast<std::size_t>(i)];
    if (!other || other->instanceId() == damageInfo.idSender) continue;
    IDamage* receiver = other->gameObject().get<IDamage>();
    if (!receiver || groundSpikes->Contacted(*other)) continue;
    groundSpikes->AddContact(*other);
    receiver->TakeDamage(damageInfo);
  }
}

}  // namespace Battle
