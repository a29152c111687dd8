#pragma once

#include <string>

#include "game/character/weapon.hpp"

namespace engine {
class Transform;
}

namespace Battle {

// A bow: each step shoots an arrow from the "Projectile" pool along the facing.
class Bow : public Weapon {
 public:
  // The arrow's template (a resource path, spawned from the "Projectile" pool).
  std::string arrow;
  // Where arrows appear (a child of the bow); the bow's own position when null.
  engine::Transform* posSpawn = nullptr;

  // The arrow carries the step's hit, sent as the wielder's hit collider so that it passes
  // through its shooter.
  void TriggerSkill(Controller& controller, int indexSkill) override;
};

}  // namespace Battle
