#include "game/bot/ai_character.hpp"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/bot/attack_state.hpp"
#include "game/bot/chase_target_state.hpp"
#include "game/bot/patrol_state.hpp"
#include "game/character/character.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/match_link.hpp"
#include "game/character/movement.hpp"
#include "game/character/physics_step.hpp"
#include "game/character/respawn_shield.hpp"
#include "game/character/sight.hpp"
#include "game/character/weapon.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/sprite_bar.hpp"
#include "game/player/spine_skin_character.hpp"
#include "match/data/data_manager.hpp"
#include "match/level/level_controller.hpp"

namespace Battle {
namespace {

// How far below a body killed in the air the ground it comes down on may lie.
constexpr float kFallenDropReach = 50.0f;
// The ray that finds the platform the bot stands on.
constexpr float kStandingRayLength = 0.3f;
// Out for 2 s after a death, then back with a shield for 1 s.
constexpr double kRespawnWait = 2.0;
constexpr double kShieldTime = 1.0;

}  // namespace

AICharacter::AICharacter() {
  characterType = CharacterType::Character;
}

// Defined here, where the state headers are included, so the owning pointers delete complete
// types.
AICharacter::~AICharacter() = default;

void AICharacter::Initialize() {
  if (!isFirstInit) {
    patrolState_ = std::make_unique<PatrolState>(this);
    chaseTarget_ = std::make_unique<ChaseTargetState>(this);
    attackState_ = std::make_unique<AttackState>(this);
    isFirstInit = true;
  } else {
    queueAction.Clear();
  }
  DataManager* data = DataManager::Instance();
  skinData = Skin();
  if (data) {
    if (auto drawn = data->GetRandomSkin()) skinData = *drawn;
  }
  infoCharacter =
      CharacterMatchInfo(gameObject().instanceId(), data ? data->GetRandomName() : "Bot");
  infoCharacter.isPlayer = false;
  infoCharacter.lifeCount = kLives;
  infoCharacter.isDie = false;
  infoCharacter.skin = skinData;

  character = dynamic_cast<Character*>(animatorHandle);
  if (core) core->Initialize(*this);
  // A body that lay still after its last death moves again.
  if (core && core->movement) core->movement->SetBodyType(engine::BodyType::Dynamic);
  if (character) character->Initialize(this);
  if (skin && !skinData.skinName.empty()) skin->RandomSkin(skinData.skinName);

  weaponDefault = WeaponForNewBot();
  EquipWeapon(weaponDefault);

  SetOwnCollider(true);
  SwitchState(*patrolState_);
  isActive = false;
  readyRefresh = true;
  const float reach =
      character && character->currentWeapon ? character->currentWeapon->attackRange : 1.0f;
  attackRange = reach * reach;
  spawnPosition = transform().position();
  if (healthBar) {
    healthBar->UpdateLife(kLives);
    healthBar->UpdateBar(1.0f);
  }
}

void AICharacter::Active() {
  lifeCount = kLives;
  isInvincible = false;
  isActive = true;
  if (shieldFX) shieldFX->setActive(false);
  stats.ResetStats();
  if (core) core->Active();
}

void AICharacter::update() {
  Movement* movement = core ? core->movement : nullptr;
  if (animatorHandle) {
    const CollisionSenses* senses = core ? core->collisionSenses : nullptr;
    animatorHandle->SetBool("IsOnGround", senses && senses->IsOnGround());
    animatorHandle->SetBool("IsStunning", isStunning);
    animatorHandle->SetBool("IsDashing", isDashing);
    animatorHandle->SetFloat("MoveAmount",
                             movement ? std::fabs(movement->currentVelecity.x) : 0.0f);
    animatorHandle->SetFloat("VelocityY", movement ? movement->currentVelecity.y : 0.0f);
    if (animatorHandle->animator)
      isInteracting = animatorHandle->animator->getBool("IsInteracting");
  }
  const GAMESTATE state = MatchState();
  if (!isActive || state == GAMESTATE::PAUSE) return;

  const float dt = static_cast<float>(engine::Time::deltaTime());
  if (refreshTimer > 0.0f) {
    refreshTimer -= dt;
    readyRefresh = false;
  } else {
    refreshTimer = refreshTime;
    readyRefresh = true;
  }
  if (core) core->UpdateLogicCore();
  if (state != GAMESTATE::STOP) {
    stateMachine.UpdateLogic();
    queueAction.UpdateLogic(dt);
  }
  const float facing = static_cast<float>(Facing());
  transform().localScale = glm::vec3(facing, 1.0f, 1.0f);
  // The bar reads left to right whichever way the bot faces.
  if (healthBar) healthBar->transform().localScale.x = facing;
}

void AICharacter::fixedUpdate() {
  const GAMESTATE state = MatchState();
  if (!isActive || state == GAMESTATE::PAUSE) return;
  if (!BeginPhysicsStep(*this)) return;
  // Bots stand still while they swing.
  if (isInteracting && !isStunning) SetVelocityX(0.0f);
  if (state == GAMESTATE::STOP) return;
  stateMachine.UpdatePhysic();
  queueAction.UpdatePhysic(static_cast<float>(engine::Time::fixedDeltaTime()));
}

// Drops the action without telling the caller once kMaxQueuedActions are waiting.
void AICharacter::AddAction(AIAction& action) {
  if (queueAction.Count() >= kMaxQueuedActions) return;
  queueAction.AddAction(action);
}

void AICharacter::Pause() {
  Controller::Pause();
  queueAction.Pause();
}

void AICharacter::Resume() {
  Controller::Resume();
  queueAction.Resume();
}

void AICharacter::OnTakeDamage(DamageInfo info) {
  if (!isActive) return;
  Controller::OnTakeDamage(info);
  stats.ApplyDamage(static_cast<float>(info.damage));
  if (healthBar) healthBar->UpdateBar(stats.normalizedHealth());
  if (hitFX) hitFX->play();
  if (stats.normalizedHealth() > 0.0f) return;

  if (LevelController* lc = CurrentLevel()) lc->SpawnItem(transform().position());
  ThrowBody(info, kHumanoidThrowSpeed);
  // The body lies where it fell until the respawn resets the animator.
  FallDead(info, kKillReward);
}

void AICharacter::Die(bool deactiveCharacter) {
  if (!isActive) return;
  Controller::Die(deactiveCharacter);
  if (healthBar) {
    healthBar->UpdateLife(lifeCount);
    healthBar->Deactive();
  }
  infoCharacter.lifeCount = lifeCount;
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayOneShot("FireExplosion", 1.0f, 0.0f, &transform());
  }
  SetOwnCollider(false);
  if (core) core->Deactive();
  if (lifeCount <= 0) {
    LieWhereFallen();
    stateMachine.Clear();
    if (healthBar) healthBar->UpdateBar(0.0f);
    infoCharacter.isDie = true;
    if (LevelController* lc = CurrentLevel()) lc->OnEnemyDie(*this);
  } else {
    respawn_ = startRoutine(Respawn());
  }
  ReportRecord();
}

engine::Routine AICharacter::Respawn() {
  co_await engine::waitSeconds(kRespawnWait);
  // Nothing suspends between here and the shield wait, so the bot comes back in one go: placed,
  // collidable, re-armed, at full health and invincible.
  transform().setPosition(spawnPosition);
  if (shieldFX) shieldFX->setActive(true);
  PlayRespawnEffect(spawnPosition);
  if (core) core->Active();
  SetOwnCollider(true);
  if (core && core->movement) core->movement->SetVelocityZero();
  // Nothing of the death carries over: the killing hit's stun, a dash cut short.
  isStunning = false;
  isDashing = false;
  if (core && core->combat) core->combat->stunTimer = 0.0f;
  isActive = true;
  if (character) character->ResetAnimator();
  EquipWeapon(weaponDefault);
  if (skin && !skinData.skinName.empty()) skin->RandomSkin(skinData.skinName);
  stats.ResetStats();
  if (healthBar) {
    healthBar->UpdateLife(lifeCount);
    healthBar->UpdateBar(1.0f);
  }
  isInvincible = true;
  // The bot is already active during this wait, so it can move and fight under the shield.
  co_await engine::waitSeconds(kShieldTime);
  isInvincible = false;
  if (shieldFX) shieldFX->setActive(false);
  // Marks the routine as finished, so onDespawned does not try to stop it.
  respawn_ = 0;
}

// A respawn left running would set isActive on an object that has already been despawned, so it is
// stopped first.
void AICharacter::onDespawned() {
  if (respawn_ != 0) stopRoutine(respawn_);
  respawn_ = 0;
  isActive = false;
  isInvincible = false;
  queueAction.Clear();
}

void AICharacter::OnKillObject(int scoreReward) {
  infoCharacter.score += scoreReward;
  ReportRecord();
}

void AICharacter::EquipWeapon(const std::string& weaponTemplate) {
  if (character) character->EquipWeapon(weaponTemplate);
}

std::span<engine::Collider* const> AICharacter::GetTargetInView() {
  const glm::vec3 at = transform().position();
  const glm::vec2 centre(at.x + offsetView.x * static_cast<float>(Facing()), at.y + offsetView.y);
  return SeeInBox(*this, centre, viewBounds, layerTarget, Spared::Nobody, colls_);
}

engine::Collider* AICharacter::GetFirstTargetInView() {
  const auto seen = GetTargetInView();
  return seen.empty() ? nullptr : seen.front();
}

bool AICharacter::CheckHasTargetInView() {
  return !GetTargetInView().empty();
}

// Finds platforms in front of the bot by clearing from the circle query the one underfoot and
// those not ahead. The result has null gaps and shares colls_ with GetTargetInView.
std::span<engine::Collider* const> AICharacter::GetGroundAhead() {
  const glm::vec3 at3 = transform().position();
  const glm::vec2 at(at3.x, at3.y);
  // In the air this finds nothing, so no platform is ruled out as the one underfoot.
  const auto standing = RayCast({0.0f, 0.0f}, {0.0f, -1.0f}, kStandingRayLength, groundLayer);
  colls_.fill(nullptr);
  const int found =
      engine::PhysicsWorld::instance().overlapCircle(at, sensorRange, groundLayer, colls_);
  const glm::vec2 facing(static_cast<float>(Facing()), 0.0f);
  for (int i = 0; i < found; ++i) {
    engine::Collider* ground = colls_[i];
    if (!ground) continue;
    const bool under = standing && standing->collider == ground;
    // Judged by the centre of the bounds: for a bot at x 5 facing right, a centre at x 8 gives 3
    // and stays, while one at x 5 gives 0 and goes. A wide platform that reaches ahead but is
    // centred behind is dropped as well.
    const bool ahead = glm::dot(facing, ground->bounds().center - at) > 0.0f;
    if (under || !ahead) colls_[i] = nullptr;
  }
  return colls_;
}

// The offset and direction are used as given, not mirrored by the facing, so a caller that wants a
// ray ahead must apply Facing itself.
std::optional<engine::RayHit> AICharacter::RayCast(glm::vec2 offset, glm::vec2 direction,
                                                   float distance,
                                                   engine::LayerMask layerMask) const {
  const glm::vec3 at = transform().position();
  return engine::PhysicsWorld::instance().rayCast(glm::vec2(at.x, at.y) + offset, direction,
                                                  distance, layerMask);
}

// Falls back to 1 without a Movement, which leaves offsets unmirrored and keeps the scale set in
// update from becoming zero.
int AICharacter::Facing() const {
  return core && core->movement ? core->movement->facingDirection : 1;
}

void AICharacter::Turn() {
  if (core && core->movement) core->movement->Flip();
}

void AICharacter::SetVelocityX(float x) {
  if (core && core->movement) core->movement->SetVelocityX(x);
}

void AICharacter::SetVelocityY(float y) {
  if (core && core->movement) core->movement->SetVelocityY(y);
}

// Without senses the bot counts as airborne.
bool AICharacter::IsOnGround() const {
  return core && core->collisionSenses && core->collisionSenses->IsOnGround();
}

bool AICharacter::IsTouchWall() const {
  return core && core->collisionSenses && core->collisionSenses->IsTouchWall();
}

// A yes or no from the collision senses, separate from GetGroundAhead, which returns the platforms
// themselves.
bool AICharacter::HasGroundAhead() const {
  return core && core->collisionSenses && core->collisionSenses->GroundAhead();
}

void AICharacter::LieWhereFallen() {
  Movement* movement = core ? core->movement : nullptr;
  if (movement) {
    movement->SetVelocityZero();
    movement->SetBodyType(engine::BodyType::Static);
  }
  const glm::vec3 at = transform().position();
  if (auto ground = RayCast({0.0f, 0.0f}, {0.0f, -1.0f}, kFallenDropReach, groundLayer)) {
    transform().setPosition({at.x, ground->point.y, at.z});
  }
}

// Off from Die until Respawn, so queries and hits do not find the body meanwhile.
void AICharacter::SetOwnCollider(bool on) {
  if (auto* own = gameObject().get<engine::Collider>()) own->setEnabled(on);
}

void AICharacter::ReportRecord() {
  ReportMatchRecord(infoCharacter);
}

}  // namespace Battle
