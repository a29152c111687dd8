#include "game/bot/patrol_state.hpp"

#include <array>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/bot/ai_character.hpp"
#include "game/bot/chase_target_state.hpp"
#include "game/bot/jump_action.hpp"

namespace Battle {
namespace {

float uniform(float min, float max) {
  return engine::Random::range(min, max);
}

}  // namespace

PatrolState::PatrolState(AICharacter* aiCharacter)
    : State(aiCharacter, "Idle"),
      aiCharacter(aiCharacter),
      jumpAction(std::make_unique<JumpAction>(aiCharacter, 1)),
      jumpAction2(std::make_unique<JumpAction>(aiCharacter, 2)) {}

// Placed where JumpAction is a complete type, as the unique_ptr members require.
PatrolState::~PatrolState() = default;

void PatrolState::EnterState() {
  if (engine::Random::range(0, 100) < 50) aiCharacter->Turn();
  patrolTimer = uniform(1.0f, 5.0f);
  idleTimer = uniform(0.2f, 0.4f);
  lookingForIdleTimer = 0.0f;
}

void PatrolState::UpdateLogic() {
  // readyRefresh is tested first, so the sight query is not made on frames that could not start a
  // chase.
  if (aiCharacter->readyRefresh && aiCharacter->CheckHasTargetInView()) {
    aiCharacter->SwitchState(*aiCharacter->chaseTarget());
    return;
  }
  const float dt = static_cast<float>(engine::Time::deltaTime());
  if (lookingForIdleTimer > 0.0f) {
    lookingForIdleTimer -= dt;
    if (lookingForIdleTimer <= 0.0f) idleTimer = uniform(0.5f, 2.0f);
  }
  // The two timers hand over to each other: standing counts down only once the walk is over, and
  // its end draws the next walk of 2 to 5 s. On entry the walk timer is 0, so the state begins
  // with a short stand.
  if (idleTimer > 0.0f && lookingForIdleTimer <= 0.0f) {
    idleTimer -= dt;
    if (idleTimer <= 0.0f) lookingForIdleTimer = uniform(2.0f, 5.0f);
  }
}

void PatrolState::UpdatePhysic() {
  if (aiCharacter->isStunning || aiCharacter->isInteracting) return;
  if (idleTimer > 0.0f) {
    aiCharacter->SetVelocityX(0.0f);
    return;
  }
  // Reached only while walking, so standing, stuns and interactions do not use up patrol time.
  patrolTimer -= static_cast<float>(engine::Time::fixedDeltaTime());
  if (patrolTimer <= 0.0f) {
    LookForNewPlatform();
    patrolTimer = uniform(1.0f, 5.0f);
  }
  if (aiCharacter->IsOnGround() && (!aiCharacter->HasGroundAhead() || aiCharacter->IsTouchWall())) {
    LookForNewPlatform();
  }
  aiCharacter->SetVelocityX(aiCharacter->speed * static_cast<float>(aiCharacter->Facing()));
}

void PatrolState::LookForNewPlatform() {
  const glm::vec3 at = aiCharacter->gameObject().position();
  // The search fills the shared buffer; the candidates are picked out of it in place.
  std::array<engine::Collider*, AICharacter::kQueryBuffer> candidates{};
  int count = 0;
  for (engine::Collider* ground : aiCharacter->GetGroundAhead()) {
    if (!ground) continue;
    const engine::Bounds bounds = ground->bounds();
    // The height that matters is the top edge, not the centre: a platform centred at y 4 and 1
    // high has its top at 4.5, which is 2.5 above a bot at y 2 and takes two jumps.
    const float top = bounds.center.y + bounds.size.y * 0.5f;
    if (top - at.y <= kTwoJumpHeight) candidates[count++] = ground;
  }
  if (count == 0) {
    aiCharacter->Turn();
    return;
  }
  // The index has to stay below count, since the entries from there on are null.
  engine::Collider* platform = candidates[engine::Random::range(0, count)];
  const engine::Bounds bounds = platform->bounds();
  const float height = bounds.center.y + bounds.size.y * 0.5f - at.y;
  if (height > kTwoJumpHeight) {
    aiCharacter->Turn();
  } else if (height > kOneJumpHeight) {
    aiCharacter->AddAction(*jumpAction2);
  } else if (height > 0.0f) {
    aiCharacter->AddAction(*jumpAction);
  } else {
    const glm::vec2 nearest = platform->closestPoint({at.x, at.y});
    const bool near = std::abs(nearest.x - at.x) <= kOneJumpReach;
    aiCharacter->AddAction(near ? *jumpAction : *jumpAction2);
  }
}

}  // namespace Battle
