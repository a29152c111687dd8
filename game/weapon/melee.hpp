#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/layers.hpp"
#include "game/character/weapon.hpp"

namespace Battle {

// A hand weapon (fists, swords, spears, axes, scythes): each step hits whatever stands in a
// box in front of the wielder.
class Melee : public Weapon {
 public:
  // Colliders one swing collects (the wielder's own among them: the hit gate drops that).
  static constexpr int kMaxVictims = 5;

  // What can be hit, unless the wielder names its own targets (Controller::TargetLayers).
  engine::LayerMask targetLayer = 0;
  // Width and height of the hit box.
  glm::vec2 sizeDamageBox{1.0f, 1.0f};
  // The box centre from the wielder's position; x follows the facing.
  glm::vec2 offsetBox{0.0f, 0.0f};

  // Every collider in the box (at most kMaxVictims) on the wielder's target layers (the
  // weapon's when it names none) that can take damage takes the step's hit, sent as the
  // wielder's controller.
  void TriggerSkill(Controller& controller, int indexSkill) override;
};

}  // namespace Battle
