#include "game/mob/enemy.hpp"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/character/character.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/core.hpp"
#include "game/character/match_link.hpp"
#include "game/character/movement.hpp"
#include "game/character/physics_step.hpp"
#include "game/character/state.hpp"

namespace Battle {
namespace {

// The yaw moves this share of the way to the facing's yaw each frame: a turn about takes a
// few frames and slows as it ends.
constexpr float kTurnShare = 0.2f;

float YawOf(int facing) {
  return facing > 0 ? Enemy::kYawFacingRight : Enemy::kYawFacingLeft;
}

// The flat figure seen at that yaw: its width is the sine (the profile is full width, a view
// from the front is edge-on), mirrored when the model looks left. 110 degrees shows 94 % of
// the figure facing right, 240 degrees 87 % facing left.
void ShowYaw(AnimatorHandle& model, float yaw) {
  glm::vec3& scale = model.transform().localScale;
  scale.x = std::sin(glm::radians(yaw)) * std::fabs(scale.y);
}

}  // namespace

void Enemy::Initialize() {
  if (core) core->Initialize(*this);
  if (animatorHandle) animatorHandle->Initialize(this);
  character = dynamic_cast<Character*>(animatorHandle);
  stats.currentHealth = stats.health;
  isActive = false;
  FaceModel();
}

void Enemy::LogicUpdate() {
  if (animatorHandle) {
    const Movement* movement = core ? core->movement : nullptr;
    animatorHandle->SetFloat("MoveAmount",
                             movement ? std::fabs(movement->currentVelecity.x) : 0.0f);
    if (animatorHandle->animator)
      isInteracting = animatorHandle->animator->getBool("IsInteracting");
  }
  const GAMESTATE state = MatchState();
  if (!isActive || state == GAMESTATE::PAUSE) return;
  if (core) core->UpdateLogicCore();
  if (state != GAMESTATE::STOP) stateMachine.UpdateLogic();
  TurnModel();
}

void Enemy::TurnModel() {
  modelYaw += (YawOf(Facing()) - modelYaw) * kTurnShare;
  if (animatorHandle) ShowYaw(*animatorHandle, modelYaw);
}

void Enemy::FaceModel() {
  modelYaw = YawOf(Facing());
  if (animatorHandle) ShowYaw(*animatorHandle, modelYaw);
}

void Enemy::PhysicUpdate() {
  if (!isActive || MatchState() == GAMESTATE::STOP || !currentState()) return;
  BeginPhysicsStep(*this);
  stateMachine.UpdatePhysic();
}

void Enemy::OnTakeDamage(DamageInfo info) {
  ShowDamageNumber(info.damage);
  PlayReaction("Stun");
  if (hitFX) hitFX->play();
}

int Enemy::Facing() const {
  return core && core->movement ? core->movement->facingDirection : 1;
}

void Enemy::Turn() {
  if (core && core->movement) core->movement->Flip();
}

void Enemy::SetVelocityX(float x) {
  if (core && core->movement) core->movement->SetVelocityX(x);
}

bool Enemy::IsOnGround() const {
  return core && core->collisionSenses && core->collisionSenses->IsOnGround();
}

bool Enemy::IsTouchWall() const {
  return core && core->collisionSenses && core->collisionSenses->IsTouchWall();
}

bool Enemy::HasGroundAhead() const {
  return core && core->collisionSenses && core->collisionSenses->GroundAhead();
}

}  // namespace Battle
