#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/routine.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/character_match_info.hpp"
#include "game/character/controller.hpp"
#include "game/character/i_equipable.hpp"

namespace engine {
class Collider;
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace Battle {

class Character;
class FillBar;
class PlayerManager;
class SpineSkinCharacter;

// The player's fighter: runs, jumps twice, dashes (invincible meanwhile) and attacks with its
// weapon's combo, steered by the InputHandle; has 3 lives a match, respawns where it was put
// into play and reports its deaths and kills to the match layer. Ticked by PlayerManager.
// Main thread.
class PlayerController : public Controller, public IEquipable {
 public:
  // Lives a match.
  static constexpr int kLives = 3;
  // Reward for a kill, paid to the hit's owner.
  static constexpr int kKillReward = 200;

  bool isDashing = false;
  PlayerManager* player = nullptr;
  // The animator handle seen as the humanoid model.
  Character* character = nullptr;
  // Run speed.
  float speed = 5.0f;
  // Vertical speed of a jump.
  float jumpForce = 10.0f;
  // Fastest fall (negative).
  float maxFallVelocity = -10.0f;
  // Jumps left; 2 on the ground (a double jump).
  int jumpCount = 0;
  // Horizontal speed of a dash.
  float dashForce = 10.0f;
  // Seconds of a dash.
  float dashTime = 0.2f;
  // Game time at which the running dash ends.
  double dashTimer = 0.0;
  // Seconds from one dash start to the next.
  float dashRecoveryTime = 1.0f;
  // Game time from which a dash may start again.
  double dashRecoveryTimer = 0.0;
  float footOffset = 0.2f;
  float groundRayDistance = 0.2f;
  engine::LayerMask groundLayer = 0;
  // The last physics step's ground check.
  bool isOnGround = false;
  SpineSkinCharacter* skinCharacter = nullptr;
  CharacterMatchInfo infoCharacter;
  // The in-game screen's player bar; may be null.
  FillBar* healthBar = nullptr;
  // Where the player was put into play: the respawn point.
  glm::vec3 spawnPos{0.0f};
  engine::ParticleEmitter* hitEffect = nullptr;
  engine::ParticleEmitter* dashFX = nullptr;
  // Shown while the respawn shield lasts.
  engine::GameObject* shieldFX = nullptr;

  // Once: the model and the core are initialised, the in-game screen's bar taken, the own
  // collider enabled, and the player put into play.
  void Initialize(PlayerManager& manager);
  // Into play at its current position: a new match record, the stored weapon, skin and
  // stats, full health and 3 lives; a pending respawn is cancelled, and no stun, dash or
  // shield is left from before.
  void Active() override;
  // The per-frame tick: core, animator parameters, the attack request, the mirroring.
  void UpdateScript();
  // The per-physics-step tick: ground check, running, jumping, dashing, the fall clamp.
  void UpdatePhysic();
  void OnTakeDamage(DamageInfo info) override;
  // One life less; respawns 3 s later (no stun or dash left from the death) with a 1.2 s
  // shield, or tells the match layer when no life is left.
  void Die(bool deactiveCharacter) override;
  void OnKillObject(int scoreReward) override;
  // IEquipable: the model holds the weapon of that template (empty: the default one).
  void EquipWeapon(const std::string& weaponTemplate) override;
  void EquipSkin(const std::string& skinName);
  // Stops the pending deferred steps (a respawn in progress).
  void StopAll();

 private:
  engine::Routine Respawn();
  void StartDash(double now);
  // No dash runs any more (its invincibility is the caller's to set).
  void EndDash();
  void ShowGhostTrail();
  bool CheckGround() const;
  void EquipStoredWeapon();
  void SetOwnCollider(bool on);
  void UpdateBar(float amount, int lives);

  // The respawn shield holds; a dash ending meanwhile keeps the player invincible.
  bool respawnShield_ = false;
};

}  // namespace Battle
