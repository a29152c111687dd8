/*
 * Steers the mob once a physics step: ledges and walls come first, then the target decides the
 * facing, the speed and the change to another state.
 */
#include "game/mob/basic_chase_state.hpp"

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/mob/ground_enemy.hpp"

namespace Battle {
namespace {

// A target almost straight above or below keeps the running direction.
constexpr float kTurnDeadZone = 0.1f;

}  // namespace

BasicChaseState::BasicChaseState(GroundEnemy* enemy) : State(enemy, "chase"), enemy(enemy) {}

void BasicChaseState::UpdatePhysic() {
  engine::Collider* target = enemy->GetFirstTargetInView();
  // Turning back ends the step, so neither the target nor the speed is handled until the next one.
  if (enemy->IsOnGround() && (!enemy->HasGroundAhead() || enemy->IsTouchWall())) {
    enemy->Turn();
    return;
  }
  if (!target) {
    enemy->SwitchState(*enemy->patrol);
    return;
  }
  const glm::vec3 from = enemy->gameObject().position();
  const glm::vec3 to = target->gameObject().position();
  const glm::vec3 offset = to - from;
  // Normalizing a zero vector would divide by zero, so a target on the same spot gives no
  // direction.
  const glm::vec3 d = glm::length(offset) > 0.0f ? glm::normalize(offset) : glm::vec3(0.0f);
  if (d.x < -kTurnDeadZone) currentDirection = -1;
  // An offset of (0.5, 10, 0) gives d.x of about 0.05, inside the dead zone.
  if (d.x > kTurnDeadZone) currentDirection = 1;
  if (currentDirection != enemy->Facing() && !enemy->isInteracting) enemy->Turn();
  enemy->SetVelocityX(enemy->speed * static_cast<float>(enemy->Facing()));
  const glm::vec2 flat(offset.x, offset.y);
  if (glm::dot(flat, flat) <= enemy->attackRange) enemy->SwitchState(*enemy->attackState);
}

}  // namespace Battle
