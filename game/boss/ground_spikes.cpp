#include "game/boss/ground_spikes.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/boss/spike_collider.hpp"

namespace Battle {

void GroundSpikes::PlaceAt(glm::vec3 feet, int facing) {
  transform().setPosition(feet);
  transform().localScale.x = facing < 0 ? -1.0f : 1.0f;
}

void GroundSpikes::Active(const DamageInfo& hit) {
  // Cleared, not rebuilt: the room stays, so an eruption allocates nothing.
  listContact.clear();
  if (effect) effect->play();
  startRoutine(ActiveSpikes(hit));
}

engine::Routine GroundSpikes::ActiveSpikes(DamageInfo hit) {
  for (SpikeCollider* spike : spikeCollider) {
    spike->Active(hit, *this);
    co_await engine::waitSeconds(kSpikeInterval);
  }
  for (SpikeCollider* spike : spikeCollider) spike->Deactive();
}

bool GroundSpikes::Contacted(const engine::Collider& collider) const {
  return std::find(listContact.begin(), listContact.end(), collider.instanceId()) !=
         listContact.end();
}

void GroundSpikes::AddContact(const engine::Collider& collider) {
  listContact.push_back(collider.instanceId());
}

}  // namespace Battle
