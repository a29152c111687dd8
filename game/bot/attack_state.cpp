/*
 * Alternates short waits with combo windows, in which the bot faces a target in reach and swings
 * at it. The two timers never count down in the same frame: a running wait skips everything else,
 * the target search included, and the end of a window starts the next wait. So the return to
 * patrolling is decided only inside a window.
 */
#include "game/bot/attack_state.hpp"

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/bot/ai_character.hpp"
#include "game/bot/patrol_state.hpp"
#include "game/character/character.hpp"

namespace Battle {

AttackState::AttackState(AICharacter* aiCharacter)
    : State(aiCharacter, "Attack"), aiCharacter(aiCharacter) {}

void AttackState::EnterState() {
  delayEnterState = engine::Random::range(0.2f, 0.7f);
  comboTimer = engine::Random::range(0.5f, 1.5f);
  currentDirection = aiCharacter->Facing();
  aiCharacter->SetVelocityX(0.0f);
}

void AttackState::UpdateLogic() {
  const float dt = static_cast<float>(engine::Time::deltaTime());
  if (delayEnterState > 0.0f) {
    delayEnterState -= dt;
    return;
  }
  comboTimer -= dt;
  if (comboTimer <= 0.0f) {
    // A breath between two combo windows.
    delayEnterState = engine::Random::range(0.2f, 0.5f);
    comboTimer = engine::Random::range(0.5f, 1.5f);
    return;
  }
  const glm::vec3 from = aiCharacter->gameObject().position();
  engine::Collider* target = nullptr;
  // There is no early exit, so of several colliders in reach the last in the buffer is taken, not
  // the nearest. The limit is already squared: with 4, an offset of (1.5, 1) gives 3.25 and counts
  // as in reach.
  for (engine::Collider* seen : aiCharacter->GetTargetInView()) {
    if (!seen) continue;
    const glm::vec3 offset = seen->gameObject().position() - from;
    const glm::vec2 flat(offset.x, offset.y);
    if (glm::dot(flat, flat) <= aiCharacter->attackRange) target = seen;
  }
  if (!target) {
    aiCharacter->SwitchState(*aiCharacter->patrolState());
    return;
  }
  const float dx = target->gameObject().position().x - from.x;
  if (dx < 0.0f) currentDirection = -1;
  if (dx > 0.0f) currentDirection = 1;
  if (currentDirection != aiCharacter->Facing()) aiCharacter->Turn();
  if (aiCharacter->character) aiCharacter->character->HandleCombo();
}

}  // namespace Battle
