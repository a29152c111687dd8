#pragma once

#include <span>

#include "engine/assets/poolable.hpp"
#include "game/character/controller.hpp"
#include "game/character/state_machine.hpp"

namespace engine {
class Collider;
class ParticleEmitter;
}  // namespace engine

namespace Battle {

class Character;
class SpriteBar;
class State;

// The base of the level mobs, taken from the "Character" pool by the level's spawners under
// the name of their kind: one life, a state machine ticked once a frame (LogicUpdate) and
// once a physics step (PhysicUpdate). Main thread.
class Enemy : public Controller, public engine::Poolable {
 public:
  Enemy() { characterType = CharacterType::Mob; }

  float speed = 5.0f;
  // The world bar; may be null.
  SpriteBar* healthBar = nullptr;
  engine::ParticleEmitter* hitFX = nullptr;
  // The animator handle seen as the humanoid model.
  Character* character = nullptr;
  StateMachine stateMachine;
  State* currentState() const { return stateMachine.currentState; }
  // The model's turn about the vertical axis, degrees: 0 faces the viewer, 90 profile to the
  // right, 270 to the left. It rests at a three-quarter view of the facing.
  float modelYaw = kYawFacingRight;
  static constexpr float kYawFacingRight = 110.0f;
  static constexpr float kYawFacingLeft = 240.0f;

  // Each time the mob is taken from the pool, before the spawner gives it its stats: sets it
  // up inactive, waiting for Active.
  virtual void Initialize();
  virtual void LogicUpdate();
  virtual void PhysicUpdate();
  // The mob's view: a shared buffer that each query clears (empty entries included).
  virtual std::span<engine::Collider* const> GetTargetInView() = 0;
  virtual engine::Collider* GetFirstTargetInView() = 0;

  void SwitchState(State& state) { stateMachine.SwitchState(state); }
  // The damage number, "Stun" and the hit particles.
  void OnTakeDamage(DamageInfo info) override;

  int Facing() const;
  void Turn();
  void SetVelocityX(float x);
  bool IsOnGround() const;
  bool IsTouchWall() const;
  bool HasGroundAhead() const;

 protected:
  void update() override { LogicUpdate(); }
  void fixedUpdate() override { PhysicUpdate(); }
  // The model's yaw a step a frame towards the facing's three-quarter view.
  void TurnModel();
  // The yaw of the facing at once (a mob fresh from the pool does not turn on the spot).
  void FaceModel();
};

}  // namespace Battle
