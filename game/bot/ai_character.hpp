#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/poolable.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/ray_hit.hpp"
#include "game/character/action_queue.hpp"
#include "game/character/character_match_info.hpp"
#include "game/character/controller.hpp"
#include "game/character/i_equipable.hpp"
#include "game/character/skin.hpp"
#include "game/character/state_machine.hpp"

namespace engine {
class Collider;
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace Battle {

class AttackState;
class ChaseTargetState;
class Character;
class JumpAction;
class PatrolState;
class SpineSkinCharacter;
class SpriteBar;

// A computer-controlled humanoid of a campaign match: the player's model, weapons and combo,
// driven by three states ("Idle" patrols and climbs, "Chase" runs at what it sees, "Attack"
// swings) and a queue of timed jumps. It sees every fighter on `layerTarget` inside its view
// box (player, bots and mobs alike), has 3 lives, comes back 2 s after a death with a 1 s
// shield, and after the last one stops thinking and tells the level.
//
// Taken from the pool "Character" by the level's spawners, which call Initialize, give the
// stats (ApplyNewStats) and call Active when the countdown ends. Ticks itself: the frame in
// update, the physics step in fixedUpdate. Main thread.
class AICharacter : public Controller, public IEquipable, public engine::Poolable {
 public:
  static constexpr int kLives = 3;
  // Paid to the hit's owner for a kill.
  static constexpr int kKillReward = 200;
  // Colliders one sight or platform query collects.
  static constexpr int kQueryBuffer = 5;
  // A bot pressed against a wall queues a jump on every physics step until it leaves the
  // ground; the queue keeps at most this many (each still runs in turn).
  static constexpr std::size_t kMaxQueuedActions = 8;

  AICharacter();
  ~AICharacter() override;

  bool isDashing = false;
  // The animator handle seen as the humanoid model.
  Character* character = nullptr;
  // Where it was initialised: the respawn point.
  glm::vec3 spawnPosition{0.0f};
  // View box centre from the bot (x follows the facing) and size.
  glm::vec2 offsetView{3.0f, 1.0f};
  glm::vec2 viewBounds{10.0f, 4.0f};
  // Radius of the platform search.
  float sensorRange = 10.0f;
  // Seconds between two sightings that may start a chase.
  float refreshTime = 2.0f;
  float refreshTimer = 0.0f;
  // True on the frames on which a sighting may start a chase.
  bool readyRefresh = false;
  // Run and patrol speed.
  float speed = 7.0f;
  // The world bar with one pip per life; may be null.
  SpriteBar* healthBar = nullptr;
  engine::LayerMask layerTarget = 0;
  engine::LayerMask groundLayer = 0;
  // The current weapon's reach, squared, taken at initialisation (a picked-up weapon keeps
  // the old reach).
  float attackRange = 1.0f;
  CharacterMatchInfo infoCharacter;
  SpineSkinCharacter* skin = nullptr;
  engine::ParticleEmitter* hitFX = nullptr;
  // Shown while the respawn shield lasts; may be null.
  engine::GameObject* shieldFX = nullptr;
  Skin skinData;
  // The template given at initialisation, held again at every respawn; empty is the model's
  // default weapon.
  std::string weaponDefault;
  bool isFirstInit = false;

  // The states and the queue; they exist once Initialize ran.
  StateMachine stateMachine;
  ActionQueue queueAction;
  PatrolState* patrolState() const { return patrolState_.get(); }
  ChaseTargetState* chaseTarget() const { return chaseTarget_.get(); }
  AttackState* attackState() const { return attackState_.get(); }
  // The running state; none after the last death.
  State* currentState() const { return stateMachine.currentState; }

  // After the spawner took the bot from the pool: a new match record with a free name and
  // skin, the level's weapon for bots, patrolling, inactive until Active.
  virtual void Initialize();
  // Into play: 3 lives, no shield, full health.
  void Active() override;
  void OnTakeDamage(DamageInfo info) override;
  void Die(bool deactiveCharacter) override;
  void OnKillObject(int scoreReward) override;
  // Its swings hit what it sees.
  engine::LayerMask TargetLayers() const override { return layerTarget; }
  void Pause() override;
  void Resume() override;
  // IEquipable: weapon drops hand theirs over here.
  void EquipWeapon(const std::string& weaponTemplate) override;

  // The action queue and state protocol.
  void AddAction(AIAction& action);
  void FinishAction() { queueAction.FinishAction(); }
  void SwitchState(State& state) { stateMachine.SwitchState(state); }

  // Sight: every query rewrites the shared buffer, so a result holds only until the next
  // query. The box is centred at the position + (offsetView.x x facing, offsetView.y), size
  // viewBounds, on layerTarget; the bot's own hit collider is left out (SeeInBox).
  std::span<engine::Collider* const> GetTargetInView();
  engine::Collider* GetFirstTargetInView();
  bool CheckHasTargetInView();
  // Ground colliders within sensorRange whose centre lies ahead, except the one it stands on
  // (holes where one was left out).
  std::span<engine::Collider* const> GetGroundAhead();
  std::optional<engine::RayHit> RayCast(glm::vec2 offset, glm::vec2 direction, float distance,
                                        engine::LayerMask layerMask) const;

  // The facing, +1 or -1.
  int Facing() const;
  void Turn();
  void SetVelocityX(float x);
  void SetVelocityY(float y);
  bool IsOnGround() const;
  bool IsTouchWall() const;
  bool HasGroundAhead() const;

  // The pool takes the bot back: a pending respawn is dropped with it.
  void onDespawned() override;

 protected:
  void update() override;
  void fixedUpdate() override;

 private:
  engine::Routine Respawn();
  void SetOwnCollider(bool on);
  // With its own collider off nothing holds the body up: after the last death it comes down
  // onto the ground under it and lies there, still, instead of falling for ever.
  void LieWhereFallen();
  void ReportRecord();

  std::unique_ptr<PatrolState> patrolState_;
  std::unique_ptr<ChaseTargetState> chaseTarget_;
  std::unique_ptr<AttackState> attackState_;
  std::array<engine::Collider*, kQueryBuffer> colls_{};
  engine::RoutineId respawn_ = 0;
};

}  // namespace Battle
