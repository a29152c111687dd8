#pragma once

#include "game/character/damage_info.hpp"

namespace Battle {

// Anything that can be hit. Combat is the only implementer, so a hit always lands on a
// fighter's hit collider; find it with collider.gameObject().get<IDamage>().
class IDamage {
 public:
  virtual ~IDamage() = default;
  virtual void TakeDamage(DamageInfo info) = 0;
};

}  // namespace Battle
