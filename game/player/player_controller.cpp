#include "game/player/player_controller.hpp"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/character/character.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_animation.hpp"
#include "game/character/match_link.hpp"
#include "game/character/movement.hpp"
#include "game/character/physics_step.hpp"
#include "game/character/respawn_shield.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/fill_bar.hpp"
#include "game/player/input_handle.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/spine_skin_character.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/camera_controller.hpp"
#include "match/ui/ingame_screen.hpp"

namespace Battle {
namespace {

constexpr int kJumps = 2;
// The ground refills the jumps only once the player no longer rises.
constexpr float kRestingVelocityY = 0.001f;
// Attacks slow the run to a third; they do not stop it.
constexpr float kInteractingSpeedDivisor = 3.0f;
// A killing hit throws the body up and away at this speed along (hitDirection.x, 1).
constexpr float kUnscaledHitVolume = 0.6f;
// The respawn: out for 1 s with the camera on the body, 2 s more with the camera still; then
// back with a shield for 0.2 s before the effect and 1 s after it.
constexpr double kRespawnFirstWait = 1.0;
constexpr double kRespawnSecondWait = 2.0;
constexpr double kShieldBeforeEffect = 0.2;
constexpr double kShieldAfterEffect = 1.0;

// A scene without a camera rig (a benchmark, a fighter test) has nothing to follow; the
// game's scenes build the rig before the player.
void follow(bool on) {
  if (CameraController* camera = CameraController::TryInstance()) camera->SetStatusFollow(on);
}

void playFrom(const char* clipName, float volume, engine::Transform* from) {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayOneShot(clipName, volume, 0.0f, from);
  }
}

}  // namespace

void PlayerController::Initialize(PlayerManager& manager) {
  player = &manager;
  character = dynamic_cast<Character*>(animatorHandle);
  if (character) character->Initialize(this);
  if (core) core->Initialize(*this);
  // Scenes without screens (a benchmark, a fighter test) leave the player without a bar; the
  // game's scenes build the screens before the player.
  if (IngameScreen* screen = CurrentIngameScreen()) healthBar = screen->playerHealthBar;
  SetOwnCollider(true);
  Active();
}

void PlayerController::Active() {
  // A respawn still pending from the last match would later heal, move and shield the player.
  stopAllRoutines();
  // A stopped Respawn does not reach its own closing lines, so its shield flag, invincibility and
  // effect are cleared by hand in this method.
  respawnShield_ = false;
  follow(true);
  DataManager* data = DataManager::Instance();
  // A new record also drops the score and deaths of the previous match.
  infoCharacter = CharacterMatchInfo(gameObject().instanceId(), DataManager::userName());
  if (data) {
    if (auto skin = data->GetSkin(DataManager::currentSkin())) infoCharacter.skin = *skin;
  }
  infoCharacter.isPlayer = true;
  EquipStoredWeapon();
  infoCharacter.isDie = false;
  infoCharacter.lifeCount = kLives;
  lifeCount = kLives;
  EndDash();
  isInvincible = false;
  if (shieldFX) shieldFX->setActive(false);
  SetOwnCollider(true);
  if (character) character->ResetAnimator();
  EquipSkin(infoCharacter.skin.skinName);
  stats.InitializeStats(data ? data->GetStats() : Stats());
  stats.ResetStats();
  if (healthBar) {
    healthBar->InitializeBar(false);
    healthBar->UpdateLife(kLives);
  }
  jumpCount = kJumps;
  isActive = true;
  // Respawns return to this point, so the player has to be placed before Active is called.
  spawnPos = transform().position();
  if (core) core->Active();
}

void PlayerController::UpdateScript() {
  if (!isActive) return;
  if (core) core->UpdateLogicCore();
  InputHandle* input = player ? player->input : nullptr;
  const float horizontal = input ? input->horizontal : 0.0f;
  if (animatorHandle) {
    animatorHandle->SetBool("IsOnGround", isOnGround);
    animatorHandle->SetBool("IsStunning", isStunning);
    animatorHandle->SetFloat("MoveAmount", std::fabs(horizontal));
    animatorHandle->SetFloat("VelocityY",
                             core && core->movement ? core->movement->currentVelecity.y : 0.0f);
    animatorHandle->SetBool("IsDashing", isDashing);
    if (animatorHandle->animator) {
      // The physics step reads this value too, so it works with what the animator said at the
      // latest UpdateScript.
      isInteracting = animatorHandle->animator->getBool("IsInteracting");
    }
  }
  // UsePress stands last so that a press is not spent when there is no character to carry out the
  // attack.
  if (input && character && UsePress(input->lightAttackPressed)) character->HandleCombo();
  const float facing =
      core && core->movement ? static_cast<float>(core->movement->facingDirection) : 1.0f;
  // The mirroring is done by scale on the manager's object: a facing of -1 flips what hangs below
  // it.
  if (player) player->transform().localScale = glm::vec3(facing, 1.0f, 1.0f);
}

// Casts one ray down from each side of the body, so standing with one foot over an edge still
// counts as ground. Without senses the player counts as airborne.
bool PlayerController::CheckGround() const {
  const CollisionSenses* senses = core ? core->collisionSenses : nullptr;
  if (!senses) return false;
  const glm::vec2 down(0.0f, -1.0f);
  return senses->RayCast({footOffset, 0.0f}, down, groundRayDistance, groundLayer) ||
         senses->RayCast({-footOffset, 0.0f}, down, groundRayDistance, groundLayer);
}

// The order matters: ground check, run, jump, dash, fall limit. Later steps overwrite velocities
// set by earlier ones.
void PlayerController::UpdatePhysic() {
  Movement* stepping = BeginPhysicsStep(*this);
  if (!stepping) return;
  Movement& movement = *stepping;
  InputHandle* input = player ? player->input : nullptr;
  const float horizontal = input ? input->horizontal : 0.0f;

  isOnGround = CheckGround();

  // A stunned player gets no run velocity here, which leaves the push of a hit in place.
  if (!isStunning) {
    float vx = horizontal * speed;
    if (isInteracting) vx /= kInteractingSpeedDivisor;
    movement.SetVelocityX(vx);
    if (horizontal != 0.0f && horizontal != static_cast<float>(movement.facingDirection)) {
      movement.Flip();
    }
  }

  if (isOnGround && movement.currentVelecity.y <= kRestingVelocityY) jumpCount = kJumps;
  // One press is one jump, even when two physics steps fall in one frame.
  if (input && jumpCount > 0 && !isStunning && !isInteracting && UsePress(input->jumpPressed)) {
    movement.SetVelocityY(jumpForce);
    // From the ground the count goes from 2 to 1, which leaves one jump for the air.
    jumpCount -= 1;
  }

  // Read once, so a dash started below already satisfies now < dashTimer and moves the body in
  // this same step.
  const double now = engine::Time::time();
  if (input && now >= dashTimer && now >= dashRecoveryTimer && !isStunning &&
      UsePress(input->dashPressed)) {
    StartDash(now);
  }
  if (now < dashTimer) {
    // Replaces the run velocity set above, so the dash speed does not depend on the stick or on
    // the attack slowdown.
    movement.SetVelocityX(dashForce * static_cast<float>(movement.facingDirection));
  } else if (isDashing) {
    isDashing = false;
    // A dash that ends within the respawn shield leaves the shield on.
    isInvincible = respawnShield_;
  }
  ShowGhostTrail();

  // Both values are negative in a fall, so "less than" means falling faster than allowed. It
  // stands last to bound whatever the step has set.
  if (movement.currentVelecity.y < maxFallVelocity) movement.SetVelocityY(maxFallVelocity);
}

// Ends a dash outside the physics step. With isDashing false and dashTimer at zero, the next step
// neither pushes the body nor reaches the branch that rewrites isInvincible, so callers set that
// flag themselves.
void PlayerController::EndDash() {
  isDashing = false;
  dashTimer = 0.0;
  ShowGhostTrail();
}

void PlayerController::ShowGhostTrail() {
  // The trail is touched only when it differs from the dash state, which makes the call in each
  // physics step cheap.
  if (character && character->spine && character->spine->ghostTrail() != isDashing) {
    character->spine->setGhostTrail(isDashing);
  }
}

// Both times count from the start of the dash, so the pause after one dash ends is
// dashRecoveryTime minus dashTime.
void PlayerController::StartDash(double now) {
  isDashing = true;
  isInvincible = true;
  dashTimer = now + dashTime;
  dashRecoveryTimer = now + dashRecoveryTime;
  if (dashFX) dashFX->play();
  if (animatorHandle)
    animatorHandle->PlayAnimation("Dash", FighterAnimation::kActionFade,
                                  FighterAnimation::kActionLayer, false);
  playFrom("Dash", 1.0f, &transform());
}

void PlayerController::OnTakeDamage(DamageInfo info) {
  if (!isActive) return;
  if (!info.impactSound) playFrom("eff_be_hit2", kUnscaledHitVolume, nullptr);
  Controller::OnTakeDamage(info);
  stats.ApplyDamage(static_cast<float>(info.damage));
  if (healthBar) healthBar->UpdateFillBar(stats.normalizedHealth());
  if (hitEffect) hitEffect->play();
  if (stats.normalizedHealth() > 0.0f) return;

  ThrowBody(info, kHumanoidThrowSpeed);
  SetOwnCollider(false);
  FallDead(info, kKillReward);
}

void PlayerController::Die(bool deactiveCharacter) {
  if (!isActive) return;
  playFrom("FireExplosion", 1.0f, &transform());
  Controller::Die(deactiveCharacter);
  UpdateBar(0.0f, lifeCount);
  infoCharacter.lifeCount = lifeCount;
  if (core) core->Deactive();
  if (lifeCount <= 0) {
    if (player) player->OnDie();
    infoCharacter.isDie = true;
    follow(false);
  } else {
    startRoutine(Respawn());
  }
  ReportMatchRecord(infoCharacter);
}

// Counted from the death: the camera lets go at 1 s, the player is back at 3 s, the effect plays
// at 3.2 s and the shield ends at 4.2 s. StopAll or Active can cut the routine off at any of its
// waits.
engine::Routine PlayerController::Respawn() {
  co_await engine::waitSeconds(kRespawnFirstWait);
  follow(false);
  co_await engine::waitSeconds(kRespawnSecondWait);

  if (shieldFX) shieldFX->setActive(true);
  follow(true);
  SetOwnCollider(true);
  transform().setPosition(spawnPos);
  if (healthBar) healthBar->InitializeBar(false);
  if (character) character->ResetAnimator();
  EquipSkin(infoCharacter.skin.skinName);
  EquipStoredWeapon();
  // Health is refilled before isActive is set, so the first hit after the return meets full stats.
  stats.ResetStats();
  // A death in mid-dash would end that dash, and the shield with it, at the next step.
  EndDash();
  isActive = true;
  if (core) core->Active();
  // Remembered apart from isInvincible, because a dash made during the shield also writes that
  // flag.
  respawnShield_ = true;
  isInvincible = true;
  co_await engine::waitSeconds(kShieldBeforeEffect);

  PlayRespawnEffect(spawnPos);
  co_await engine::waitSeconds(kShieldAfterEffect);
  respawnShield_ = false;
  isInvincible = false;
  if (shieldFX) shieldFX->setActive(false);
}

void PlayerController::OnKillObject(int scoreReward) {
  infoCharacter.score += scoreReward;
  ReportMatchRecord(infoCharacter);
}

void PlayerController::EquipWeapon(const std::string& weaponTemplate) {
  if (character) character->EquipWeapon(weaponTemplate);
}

// An empty name leaves the present skin as it is, which covers a record whose skin was not found.
void PlayerController::EquipSkin(const std::string& skinName) {
  if (skinCharacter && !skinName.empty()) skinCharacter->RandomSkin(skinName);
}

// This also drops a pending Respawn; a dead player then stays out until Active is called.
void PlayerController::StopAll() {
  stopAllRoutines();
}

void PlayerController::EquipStoredWeapon() {
  DataManager* data = DataManager::Instance();
  // Without a data manager this is the same as having no stored weapon.
  const auto stored = data ? data->GetCurrentWeapon() : std::nullopt;
  EquipWeapon(stored ? stored->weaponTemplate : std::string());
}

// Affects the collider on the player's own object and does nothing when there is none.
void PlayerController::SetOwnCollider(bool on) {
  if (auto* own = gameObject().get<engine::Collider>()) own->setEnabled(on);
}

void PlayerController::UpdateBar(float amount, int lives) {
  if (!healthBar) return;
  healthBar->UpdateFillBar(amount);
  healthBar->UpdateLife(lives);
}

}  // namespace Battle
