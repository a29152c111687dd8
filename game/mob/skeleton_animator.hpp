#pragma once

#include "game/character/character.hpp"

namespace Battle {

// The skeleton's model: the humanoid combo on the animation state machine alone (the figure
// is left to the animator that drives it). It never equips a weapon: the model holds the one
// its template gave it (currentWeapon) through every round in the pool.
class SkeletonAnimator : public Character {
 public:
  // Takes the state machine and the controller, binds the clip events, then ResetAnimator().
  void Initialize(Controller* owner) override;
  // Shown, animation speed 1, the state machine rebound to its defaults.
  void ResetAnimator() override;
};

}  // namespace Battle
