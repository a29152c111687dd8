/*
 * Refreshes a fighter's cached velocity before its physics step, checking activity, core and
 * movement in that order so no null link is followed.
 */
#include "game/character/physics_step.hpp"

#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"

namespace Battle {

Movement* BeginPhysicsStep(Controller& fighter) {
  if (!fighter.isActive || !fighter.core || !fighter.core->movement) return nullptr;
  Movement& movement = *fighter.core->movement;
  movement.UpdateLogic();
  return &movement;
}

}  // namespace Battle
