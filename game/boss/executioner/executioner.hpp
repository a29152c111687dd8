#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/physics/contact_listener.hpp"
#include "game/boss/boss.hpp"
#include "game/boss/boss_action.hpp"
#include "game/boss/boss_attack_state.hpp"
#include "game/boss/boss_hitbox.hpp"
#include "game/boss/boss_reach.hpp"
#include "game/boss/timed_idle_state.hpp"
#include "game/character/ai_action.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/damage_info.hpp"

namespace engine {
class AudioClip;
class Collider;
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace Battle {

class BossLeap;
class Executioner;

// The Executioner: a huge hooded headsman with two throwing axes. It walks up, leaps at its
// target and slams down beside it, throws both axes out and back, and swings a combo that ends
// in a ground-shaking slash. It never chases. At 0 health it falls and dissolves, and its chest
// opens.

// A thrown axe: its trigger rides a bone of the figure that the throwing clip sends out and
// back. Shown, it hurts every damage receiver it comes into contact with, on every new contact.
class ExecutionerAxe : public engine::Component, public engine::ContactListener {
 public:
  DamageInfo damageInfo;
  // Its trigger, on its own object.
  engine::Collider* coll = nullptr;

  // Shown with its collider on, carrying `hit`.
  void ThrowAxe(const DamageInfo& hit);
  // Hidden, its collider off.
  void CatchAxe();

  // Called by the engine after a physics step in which the axe began to overlap `other`.
  void onTriggerEnter(engine::Collider& other) override;
};

// The clips' events: the axes ("ThrowAxes", "CatchAxes", "ActiveAxe"), the slashes
// ("GroundSlash", "Slash", "GroundSlashWall"), the leap's sound ("FlyUp") and the turning
// ("EnableRotate", "DeactiveRotate"). The axes in the hands are slots of the figure: its skin
// "Base" shows them, its skin "Thrown" shows the two in flight instead.
class ExecutionerAnimator : public AnimatorHandle {
 public:
  static constexpr const char* kArmedSkin = "Base";
  static constexpr const char* kThrownSkin = "Thrown";

  Executioner* executioner = nullptr;
  std::vector<ExecutionerAxe*> axes;
  // The landing slam and the combo's last blow, and its other swings: centre from the feet (x
  // towards the facing), size and stun. Neither carries the boss's own kind.
  BossHitbox groundSlash{.stunForce = 7.0f, .stunTime = 0.3f, .ownType = false};
  BossHitbox slash{.damageDivisor = 2, .stunForce = 3.0f, .stunTime = 0.3f, .ownType = false};
  engine::ParticleEmitter* groundSlamFX = nullptr;
  const engine::AudioClip* iceExplosionSfx = nullptr;
  const engine::AudioClip* axeSwoosh = nullptr;
  const engine::AudioClip* flySwoosh = nullptr;

  // Keeps the Executioner and catches every axe.
  void Initialize(Controller* owner) override;
  void ResetAnimator() override {}
  void UpdateLogic() override {}

  void FlyUp();
  // The axes leave the hands, each carrying half the damage.
  void ThrowAxes();
  void CatchAxes();
  void ActiveAxe();
  // Shakes the camera, dusts the ground and hits hard.
  void GroundSlash();
  void GroundSlashWall() {}
  void Slash();
  void EnableRotate();
  void DeactiveRotate();

 private:
  void ShowRealAxes(bool show);
};

// Waits 1 to 3 s walking up to the target, unless it stands close in front; then the attack.
class ExecutionerIdleState : public TimedIdleState {
 public:
  static constexpr float kWaitMin = 1.0f;
  static constexpr float kWaitMax = 3.0f;
  static constexpr float kWalkSpeed = 3.0f;
  explicit ExecutionerIdleState(Executioner* executioner);
  Executioner* executioner = nullptr;
  int currentDirection = 1;
  void EnterState() override;
  void UpdatePhysic() override;

 protected:
  void WaitOver() override;
};

// Within 4 a combo, axes or a leap by a roll; farther off a leap and the axes. It leaves the
// walking velocity of the idle as it was, and while a clip lets it keeps facing what it sees.
class ExecutionerAttackState : public BossAttackState {
 public:
  explicit ExecutionerAttackState(Executioner* executioner);
  Executioner* executioner = nullptr;
  void UpdateLogic() override;

 protected:
  void Aim(engine::Collider& target) override;
  AIAction& Queued(AIAction& planned) override;

 private:
  const engine::Transform* aimed_ = nullptr;
};

// Faces the target (an equal x flips it too), then swings "Combo" for 3 s.
class ExecutionerComboAction : public BossAction {
 public:
  static constexpr float kComboTime = 3.0f;
  explicit ExecutionerComboAction(Executioner* executioner, float timeDelay = 0.0f);
  Executioner* executioner = nullptr;
  float timeDelay = 0.0f;
  float timer = 0.0f;
  int state = 0;
  const engine::Transform* target = nullptr;
  void OnActionEnter() override;
  void UpdateLogic(float deltaTime) override;
};

// Turns to the target's side and throws both axes ("ThrowAxes"), 1.3 s.
class ThrowAxeAction : public BossAction {
 public:
  static constexpr float kThrowTime = 1.3f;
  explicit ThrowAxeAction(Executioner* executioner);
  Executioner* executioner = nullptr;
  float actionTimer = 0.0f;
  int actionState = 0;
  const engine::Transform* target = nullptr;
  void OnActionEnter() override;
  void UpdateLogic(float deltaTime) override;
};

// The leap: frozen in the air, up 5 and 3 along the facing over 0.75 s (after 0.5 s on the
// ground), then down onto a point 3 short of the target within the limits, at the height it
// stood at when it was queued, over 0.25 s; the landing slam, and the end 0.5 s later.
class JumpingAttackAction : public BossAction {
 public:
  static constexpr float kRiseDelay = 0.5f;
  static constexpr float kRiseTime = 0.75f;
  static constexpr float kRiseHeight = 5.0f;
  static constexpr float kRiseAhead = 3.0f;
  static constexpr float kFallTime = 0.25f;
  static constexpr float kLandShort = 3.0f;
  static constexpr float kAfterLanding = 0.5f;
  explicit JumpingAttackAction(Executioner* executioner);
  // As it is queued: the target, the delay and the height to land at (where the boss stands).
  void Arm(const engine::Transform* on, float timeDelayAction);

  const engine::Transform* target = nullptr;
  Executioner* executioner = nullptr;
  float timer = 0.0f;
  int state = 0;
  float originY = 0.0f;

  void OnActionEnter() override;
  void UpdateLogic(float deltaTime) override;
  // The move in the air holds with the match, and the boss stays frozen until it has landed.
  void OnPause() override;
  void OnResume() override;

 private:
  void Fall();
  void Land();
};

class Executioner : public Boss {
 public:
  // Within this the attack swings or throws by a roll; the idle stands in front within kClose.
  static constexpr BossReach kNear = BossReach::Within(4.0f);
  static constexpr BossReach kClose = BossReach::Within(3.0f);
  // Leaps queued and not yet over at once: more than an attack ever leaves standing.
  static constexpr std::size_t kJumpCopies = 3;

  Executioner();
  ~Executioner() override;

  // Set when the object is created; nothing reads it.
  float speed = 4.0f;
  // The animator's "MoveAmount": 0 standing, 1 walking.
  float moveAmount = 0.0f;
  bool rotateWhenAction = false;
  ExecutionerAnimator* executionerAnimator = nullptr;
  // Moves the boss through its leaps; made with the boss.
  BossLeap* leap = nullptr;
  ExecutionerComboAction combo{this};
  ThrowAxeAction throwAxe{this};
  // A leap's copies: each queued one keeps its own height to land at.
  std::array<JumpingAttackAction, kJumpCopies> jumps{
      JumpingAttackAction{this}, JumpingAttackAction{this}, JumpingAttackAction{this}};
  ExecutionerIdleState* idleState() const { return idle_.get(); }
  ExecutionerAttackState* attackState() const { return attack_.get(); }

  void Initialize(BossFightArena* owner) override;
  // Under "controller": "groundSlashHitbox", "slashHitbox" and the sounds "iceExplosionSfx",
  // "axeSwoosh", "flySwoosh"; under "model": "axes", the bones the thrown axes ride with the
  // size of their trigger; under "effects": "groundSlam".
  void AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) override;
  void Active() override;
  void OnTakeDamage(DamageInfo info) override;
  // Falls, its axes back in its hands; then dissolves and opens its chest.
  void Die(bool deactiveCharacter) override;
  void OnKillObject(int) override {}
  void UpdateLogic() override;
  void UpdatePhysic() override {}

  // The next leap to queue, armed on the target.
  JumpingAttackAction& NextJump(const engine::Transform* target);

 private:
  std::unique_ptr<ExecutionerIdleState> idle_;
  std::unique_ptr<ExecutionerAttackState> attack_;
  std::size_t nextJump_ = 0;
};

}  // namespace Battle
