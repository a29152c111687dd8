/*
 * Runs the mob's standing attack: each frame it looks for a target in reach, turns to it and
 * counts down to the next combo step. With nobody in reach it hands control back to the chase
 * state.
 */
#include "game/mob/basic_attack_state.hpp"

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/character.hpp"
#include "game/mob/ground_enemy.hpp"

namespace Battle {

BasicAttackState::BasicAttackState(GroundEnemy* enemy) : State(enemy, "attack"), enemy(enemy) {}

void BasicAttackState::EnterState() {
  enemy->SetVelocityX(0.0f);
  currentDirection = enemy->Facing();
  attackTimer = engine::Random::range(0.0f, kFirstSwingWait);
}

void BasicAttackState::UpdateLogic() {
  const glm::vec3 at = enemy->gameObject().position();
  engine::Collider* target = nullptr;
  for (engine::Collider* seen : enemy->GetTargetInView()) {
    if (!seen) continue;
    const glm::vec3 to = seen->gameObject().position();
    const glm::vec2 offset(to.x - at.x, to.y - at.y);
    // attackRange is held against the squared distance, so a value of 4 reaches 2 units.
    if (glm::dot(offset, offset) <= enemy->attackRange) target = seen;
  }
  if (!target) {
    enemy->SwitchState(*enemy->chaseState);
    return;
  }
  // While an animation holds the mob it keeps its facing, but the timer below still runs.
  if (!enemy->isInteracting) {
    const float dx = target->gameObject().position().x - at.x;
    if (dx < 0.0f) currentDirection = -1;
    if (dx > 0.0f) currentDirection = 1;
    if (currentDirection != enemy->Facing()) enemy->Turn();
  }
  attackTimer -= static_cast<float>(engine::Time::deltaTime());
  if (attackTimer > 0.0f) return;
  if (enemy->character) enemy->character->HandleCombo();
  // An attackSpeed of 2 gives 0.5 s between swings; zero or less falls back to one second and
  // avoids the division.
  attackTimer = enemy->attackSpeed > 0.0f ? 1.0f / enemy->attackSpeed : 1.0f;
}

}  // namespace Battle
