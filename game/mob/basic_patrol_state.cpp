/*
 * Walks the mob in the physics step and looks for a target in the frame update.
 */
#include "game/mob/basic_patrol_state.hpp"

#include "game/mob/ground_enemy.hpp"

namespace Battle {

BasicPatrolState::BasicPatrolState(GroundEnemy* enemy) : State(enemy, "patrol"), enemy(enemy) {}

void BasicPatrolState::UpdateLogic() {
  if (enemy->GetFirstTargetInView()) enemy->SwitchState(*enemy->chaseState);
}

void BasicPatrolState::UpdatePhysic() {
  // Stunned, busy or airborne mobs keep the velocity they have, so a push is not overwritten.
  if (enemy->isStunning || enemy->isInteracting || !enemy->IsOnGround()) return;
  // The turn precedes the speed, which takes its sign from the new facing.
  if (!enemy->HasGroundAhead() || enemy->IsTouchWall()) enemy->Turn();
  enemy->SetVelocityX(enemy->speed * static_cast<float>(enemy->Facing()));
}

}  // namespace Battle
