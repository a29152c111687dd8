#pragma once

#include "game/character/character.hpp"

namespace Battle {

// The model of the walking mobs: the humanoid combo on the mob's own figure, holding its
// default weapon from the first initialisation on.
class EnemyAnimator : public Character {
 public:
  void Initialize(Controller* owner) override;
  // An animation-event hook of the mob clips; the weapon's own events deal the damage.
  void SendDamage() {}
};

}  // namespace Battle
