#pragma once

#include <array>

#include "game/character/state.hpp"

namespace engine {
class Collider;
}

namespace Battle {

class Piglet;

// "ayaya", the piglet's chase: after 0.5 s of recovery a charge of 1 s the way it faced at
// the start, rolling with a hop (1) or sliding (2), at 10 units a second; each fighter in
// the view buffer within 1 unit is hit once per charge. Timed in physics steps.
class PigletAttackState : public State {
 public:
  static constexpr float kRecover = 0.5f;
  static constexpr float kChargeStart = 0.5f;
  static constexpr float kChargeEnd = 1.0f;
  static constexpr float kChargeSpeed = 10.0f;
  static constexpr float kHopSpeed = 10.0f;
  static constexpr float kHitReach = 1.0f;
  // At most one entry per slot of the view buffer can be hit in one step; a charge keeps
  // this many.
  static constexpr int kMaxDamaged = 8;

  explicit PigletAttackState(Piglet* piglet);

  Piglet* piglet = nullptr;
  int moveSet = 1;
  float attackTimer = 0.0f;
  float recoverTimer = 0.0f;
  // 0 waiting, 1 animation started, 2 hop done.
  int attackState = 0;
  int currentDirection = 1;

  void EnterState() override { ResetAttack(); }
  // The charge is all in the physics step.
  void UpdateLogic() override {}
  void UpdatePhysic() override;
  void ExitState() override;

  void ResetAttack();
  // Fighters hit in the current charge.
  int DamagedCount() const { return damagedCount_; }

 private:
  void Roll();
  void Slide();
  void HitCheck();
  bool AlreadyHit(const engine::Collider* collider) const;

  std::array<const engine::Collider*, kMaxDamaged> listDamaged_{};
  int damagedCount_ = 0;
};

}  // namespace Battle
