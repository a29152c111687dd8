#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/character/damage_info.hpp"

namespace engine {
class Collider;
class ParticleEmitter;
}  // namespace engine

namespace Battle {

class SpikeCollider;

// A row of spikes that erupt from the ground one after another, each hurting on contact while
// it stands, a fighter being hit at most once per eruption. A boss owns one and makes it
// erupt where it stands, towards its facing. The eruption is a deferred sequence on scaled
// time, so it runs on through a match pause as the boss's other timed steps do. Main thread.
class GroundSpikes : public engine::Component {
 public:
  // Seconds between one spike and the next; the last one stands this long too.
  static constexpr float kSpikeInterval = 0.1f;

  // In eruption order, nearest first.
  std::vector<SpikeCollider*> spikeCollider;
  // The hit colliders (by instance id: a collider may go while the row remembers it) already
  // hit by the current eruption.
  std::vector<int> listContact;
  // Plays on the row's object as it erupts; may be null.
  engine::ParticleEmitter* effect = nullptr;

  // The row stands at `feet` and runs along `facing` (+1 right, -1 left).
  void PlaceAt(glm::vec3 feet, int facing);
  // A new eruption: a new contact list (a fighter hit by the last one can be hit again), the
  // effect, then each spike in turn with a copy of `hit`, all hidden after the last one's time.
  void Active(const DamageInfo& hit);

  bool Contacted(const engine::Collider& collider) const;
  void AddContact(const engine::Collider& collider);

 private:
  engine::Routine ActiveSpikes(DamageInfo hit);
};

}  // namespace Battle
