#pragma once

#include <string>

#include "game/character/weapon.hpp"

namespace Battle {

// A pack of TNT: each step lobs a bomb from the "Projectile" pool, from the pack's own
// position, forwards along the facing.
class TNTPack : public Weapon {
 public:
  // The bomb's template (a resource path, spawned from the "Projectile" pool).
  std::string tntTemplate;

  // The bomb carries the step's hit, sent as the wielder's hit collider.
  void TriggerSkill(Controller& controller, int indexSkill) override;
};

}  // namespace Battle
