/*
 * Steers the bot towards what it sees, entirely in the physics step. The target is looked up
 * afresh on each step and nothing carries over but the last direction; losing sight leads to
 * patrolling, coming into reach leads to attacking.
 */
#include "game/bot/chase_target_state.hpp"

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/bot/ai_character.hpp"
#include "game/bot/attack_state.hpp"
#include "game/bot/jump_action.hpp"
#include "game/bot/patrol_state.hpp"

namespace Battle {

ChaseTargetState::ChaseTargetState(AICharacter* aiCharacter)
    : State(aiCharacter, "Chase"),
      aiCharacter(aiCharacter),
      jumpAction(std::make_unique<JumpAction>(aiCharacter, 1)) {}

// Defined here because the header only declares JumpAction, and unique_ptr needs the full type to
// delete it.
ChaseTargetState::~ChaseTargetState() = default;

void ChaseTargetState::UpdatePhysic() {
  engine::Collider* seen = aiCharacter->GetFirstTargetInView();
  if (!seen) {
    aiCharacter->SwitchState(*aiCharacter->patrolState());
    return;
  }
  target = &seen->transform();
  const glm::vec3 from = aiCharacter->transform().position();
  const glm::vec3 to = target->position();
  const glm::vec3 offset = to - from;
  const float length = glm::length(offset);
  const glm::vec3 direction = length > 0.0f ? offset / length : glm::vec3(0.0f);
  // Between the two thresholds the old direction stays, so a target almost straight above does not
  // make the bot flip: an offset of (0.5, 6) gives an x share of about 0.08, below 0.1.
  if (direction.x < -kTurnThreshold) currentDirection = -1;
  if (direction.x > kTurnThreshold) currentDirection = 1;

  if (aiCharacter->IsTouchWall() && aiCharacter->IsOnGround()) {
    aiCharacter->AddAction(*jumpAction);
  }
  if (currentDirection != aiCharacter->Facing() && !aiCharacter->isInteracting) {
    aiCharacter->Turn();
  }
  if (aiCharacter->isInteracting) return;
  aiCharacter->SetVelocityX(aiCharacter->speed * static_cast<float>(aiCharacter->Facing()));

  const glm::vec2 flat(offset.x, offset.y);
  if (glm::dot(flat, flat) <= aiCharacter->attackRange && to.y >= from.y - kAttackDrop) {
    aiCharacter->SwitchState(*aiCharacter->attackState());
  }
}

}  // namespace Battle
