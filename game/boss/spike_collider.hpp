#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/damage_info.hpp"

namespace engine {
class Collider;
struct AudioClip;
}  // namespace engine

namespace Battle {

class GroundSpikes;

// One spike of a row of ground spikes (GroundSpikes), hidden while the row rests. Shown, it
// hurts on contact: every physics step each damage receiver on `layerContact` inside the box
// of its collider's bounds is hit once per eruption (the row keeps who was hit), the sender
// itself left out. Main thread.
class SpikeCollider : public engine::Component {
 public:
  // A spike throws what it hits up and away, harder and longer than a blow.
  static constexpr float kStunForce = 15.0f;
  static constexpr float kStunTime = 0.6f;
  static constexpr float kSoundVolume = 0.5f;
  // More fighters than a boss level ever holds in one spike.
  static constexpr int kContactSlots = 16;

  DamageInfo damageInfo;
  engine::LayerMask layerContact = 0;
  // Its own collider, taken on the first activation.
  engine::Collider* coll = nullptr;
  // The row that showed it last.
  GroundSpikes* groundSpikes = nullptr;
  const engine::AudioClip* activeSound = nullptr;

  // Shown with the row's hit, its stun raised to the spike's own; the sound plays.
  void Active(const DamageInfo& hit, GroundSpikes& row);
  void Deactive();

 protected:
  // Called by the engine each physics step while the spike is shown, before the world steps:
  // the contact hits. Allocates nothing.
  void fixedUpdate() override;
};

}  // namespace Battle
