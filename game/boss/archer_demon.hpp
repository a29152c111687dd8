#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "game/boss/boss.hpp"
#include "game/boss/boss_attack_state.hpp"
#include "game/boss/timed_animation_action.hpp"
#include "game/boss/timed_idle_state.hpp"
#include "game/character/animator_handle.hpp"

namespace engine {
class Collider;
}

namespace Battle {

class ArcherDemon;
class Projectile;

// The demon archer: stands where its level puts it, turns to what it sees and looses an
// arrow at it every few seconds. At 0 health it falls and dissolves, and its chest opens.

// Looses the arrow from the "Shoot" clip (its event "ShootArrow").
class ArcherDemonAnimator : public AnimatorHandle {
 public:
  ArcherDemon* archerDemon = nullptr;
  void Initialize(Controller* owner) override;
  void ResetAnimator() override {}
  void UpdateLogic() override {}
};

// Waits 1.5 to 3 s, then the attack.
class ArcherDemonIdleState : public TimedIdleState {
 public:
  static constexpr float kIdleMin = 1.5f;
  static constexpr float kIdleMax = 3.0f;
  explicit ArcherDemonIdleState(ArcherDemon* archerDemon);
  ArcherDemon* archerDemon = nullptr;

 protected:
  void WaitOver() override;
};

// Faces the target and draws the bow, at any distance, recovering 1 s.
class ArcherDemonAttackState : public BossAttackState {
 public:
  static constexpr float kRecover = 1.0f;
  explicit ArcherDemonAttackState(ArcherDemon* archerDemon);
  ArcherDemon* archerDemon = nullptr;
};

class ArcherDemon : public Boss {
 public:
  static constexpr float kShootTime = 0.8f;

  ArcherDemon();
  ~ArcherDemon() override;

  // The projectile it looses ("Projectile/..." from the pool "Projectile") and where it
  // leaves the bow, from the feet with x towards the facing.
  std::string arrowTemplate = "Projectile/Arrow";
  glm::vec2 arrowOffset{0.9f, 1.5f};
  float arrowStunForce = 0.0f;
  float arrowStunTime = 0.0f;
  TimedAnimationAction shoot{this, "Shoot", kShootTime};
  ArcherDemonIdleState* idleState() const { return idle_.get(); }
  ArcherDemonAttackState* attackState() const { return attack_.get(); }

  void Initialize(BossFightArena* owner) override;
  // "arrow", "arrowOffset", "arrowStunForce", "arrowStunTime", "shootTime".
  void ReadNumbers(const engine::ContentRecord& numbers) override;
  void Active() override;
  void OnTakeDamage(DamageInfo info) override;
  // Falls, then dissolves and opens its chest.
  void Die(bool deactiveCharacter) override;
  void OnKillObject(int) override {}
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  // One arrow along the facing with the boss's damage, fired as every boss's shot is
  // (FireBossShot): it stops only at the ground and the boss's targets, and goes with the
  // level. Null, logged, when the pool cannot make one.
  Projectile* LooseArrow();

 private:
  std::unique_ptr<ArcherDemonIdleState> idle_;
  std::unique_ptr<ArcherDemonAttackState> attack_;
};

}  // namespace Battle
