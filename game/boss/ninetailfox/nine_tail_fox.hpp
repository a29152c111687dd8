#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "game/boss/boss.hpp"
#include "game/boss/boss_attack_state.hpp"
#include "game/boss/boss_reach.hpp"
#include "game/boss/timed_animation_action.hpp"
#include "game/boss/timed_chase_state.hpp"
#include "game/character/ai_action.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/state.hpp"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Battle {

class Beam;
class FireOrb;
class NineTailFox;

// The NineTailFox: kicks what stands close, breathes a laser from its mouth and launches a
// fire orb that rains fireballs. It turns only by running towards its target and never
// strikes backwards. Acts from the moment its level is set up; at 0 health it freezes where it
// stands, with no death clip and no chest.

// The clip events: "SendDamage" (the kick), "PrepareLaser", "ActiveLaser", "DeactiveLaser",
// "ActiveFireOrb".
class NineTailFoxAnimator : public AnimatorHandle {
 public:
  // Radius of the kick around the striking foot.
  static constexpr float kKickRadius = 2.0f;
  // The fire orb's fireballs carry the fox's damage divided by this (integer division).
  static constexpr int kOrbDamageDivisor = 5;

  // The striking foot, the mouth (where the beam and the orb start), the laser and the orb;
  // set by the fox's parts.
  engine::Transform* rightFeet = nullptr;
  NineTailFox* nineTailFox = nullptr;
  engine::Transform* mouth = nullptr;
  Beam* beam = nullptr;
  FireOrb* foxFireOrb = nullptr;

  void Initialize(Controller* owner) override;
  void ResetAnimator() override {}
  void UpdateLogic() override {}

  // The kick: every fighter within the radius of the foot takes the fox's damage, nothing
  // else in the hit (no sender, no push). Allocates nothing.
  int SendDamage();
  void PrepareLaser();
  // Along the facing, with the fox's damage.
  void ActiveLaser();
  void DeactiveLaser();
  // The orb from the mouth, its fireballs carrying a fifth of the damage.
  void ActiveFireOrb();
};

// As soon as no clip owns the fox: the attack.
class NineTailFoxIdleState : public State {
 public:
  explicit NineTailFoxIdleState(NineTailFox* fox);
  NineTailFox* nineTailFox = nullptr;
  // Kept from the fox's design; nothing reads it.
  float idleTime = 0.0f;
  // Stops the fox (its fall kept).
  void EnterState() override;
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  void ExitState() override {}
};

// Runs at the target for 2 to 3 s, up to 4 away; then the attack. Without a target the idle.
class NineTailFoxChaseState : public TimedChaseState {
 public:
  static constexpr float kChaseMin = 2.0f;
  static constexpr float kChaseMax = 3.0f;
  explicit NineTailFoxChaseState(NineTailFox* fox);
  NineTailFox* nineTailFox = nullptr;
  int currentDirection = 1;
  void EnterState() override;
  // Facing flips towards the target, and (the fox's own way of running) every step it is
  // pressed against a wall while facing it; it runs towards the target unless a clip owns it.
  void UpdatePhysic() override;

 protected:
  void ChaseOver() override;
  void TargetLost() override;
};

// Within 4: kicks, the orb or the laser by a roll, recovering 2 or 4 s; farther off the chase
// or orb and laser. A target behind the fox is always chased.
class NineTailFoxAttackState : public BossAttackState {
 public:
  explicit NineTailFoxAttackState(NineTailFox* fox);
  NineTailFox* nineTailFox = nullptr;
  const engine::Transform* target = nullptr;
  int currentDirection = 0;

 protected:
  bool Engage(engine::Collider& target) override;
};

// The kick: "Attack1" for its time.
class NTFComboAction : public TimedAnimationAction {
 public:
  NTFComboAction(NineTailFox* fox, float actionTime);
  NineTailFox* nineTailFox = nullptr;
};

// The orb's launch: "ThrowFlameOrb" for 2 s.
class NTFFireOrbAction : public TimedAnimationAction {
 public:
  static constexpr float kThrowTime = 2.0f;
  explicit NTFFireOrbAction(NineTailFox* fox);
  NineTailFox* nineTailFox = nullptr;
};

// The laser: "Laser" for 1 s, then "LaserEnd" for half a second.
class NTFLaserAction : public AIAction {
 public:
  static constexpr float kSkillTime = 1.0f;
  static constexpr float kEndTime = 0.5f;
  NTFLaserAction(NineTailFox* fox, float timeRecover);
  NineTailFox* nineTailFox = nullptr;
  float skillTimer = kSkillTime;
  // Kept from the fox's design; nothing reads it.
  float timeRecover = 0.0f;
  int skillState = 0;
  void OnActionEnter() override;
  void UpdatePhysic(float) override {}
  void UpdateLogic(float deltaTime) override;
  void ExitAction() override { FinishInQueue(); }
  void OnPause() override {}
  void OnResume() override {}
};

class NineTailFox : public Boss {
 public:
  static constexpr BossReach kNear = BossReach::Within(4.0f);
  static constexpr float kComboTime = 1.0f;
  static constexpr float kShortRecover = 2.0f;
  static constexpr float kLongRecover = 4.0f;
  // A roll (0 to 99) of at most this starts the fox idle, else chasing.
  static constexpr int kIdleStartRollMax = 50;

  NineTailFox();
  ~NineTailFox() override;

  // Chase speed, world units a second.
  float speed = 4.0f;
  // The sight box is centred at this point plus centerView, not at the fox's feet.
  engine::Transform* sensorPoint = nullptr;
  NineTailFoxAnimator* animator() const { return animator_; }
  NineTailFoxIdleState* idleState() const { return idle_.get(); }
  NineTailFoxChaseState* chaseState() const { return chase_.get(); }
  NineTailFoxAttackState* attackState() const { return attack_.get(); }
  NTFComboAction combo{this, kComboTime};
  NTFFireOrbAction fireOrb{this};
  NTFLaserAction laser{this, kLongRecover};
  // Set once it has fallen: the frozen pose outlasts the match's pause and resume.
  bool frozen = false;

  void Initialize(BossFightArena* owner) override;
  // "speed", "comboTime".
  void ReadNumbers(const engine::ContentRecord& numbers) override;
  // "parts": the points "sensorPoint", "mouth" and "rightFeet" (from the feet, x towards the
  // facing), the laser "beam" and the "fireOrb" (its "fireBall" and its "display" shapes).
  void AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) override;
  void Active() override;
  void OnTakeDamage(DamageInfo info) override;
  // Freezes the fox where it stands (see the .cpp); the queue, the collider and the pool stay.
  void Die(bool deactiveCharacter) override;
  void Resume() override;
  void OnKillObject(int) override {}
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  // The first collider in the sight box around the sensor point, or null.
  engine::Collider* FirstTarget() override;
  // -1 or +1 by the side of the target; `last` when it stands at the same x.
  int DirectionTo(const engine::Transform& target, int last) const;

 private:
  NineTailFoxAnimator* animator_ = nullptr;
  std::unique_ptr<NineTailFoxIdleState> idle_;
  std::unique_ptr<NineTailFoxChaseState> chase_;
  std::unique_ptr<NineTailFoxAttackState> attack_;
};

}  // namespace Battle
