#include "game/mob/ground_enemy.hpp"

#include <string>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/character.hpp"
#include "game/character/core.hpp"
#include "game/character/match_link.hpp"
#include "game/character/movement.hpp"
#include "game/character/sight.hpp"
#include "game/character/weapon.hpp"
#include "game/common/sprite_bar.hpp"
#include "game/mob/basic_attack_state.hpp"
#include "game/mob/basic_chase_state.hpp"
#include "game/mob/basic_patrol_state.hpp"
#include "match/level/level_controller.hpp"

namespace Battle {
namespace {

constexpr const char* kPool = "Character";
// A killing hit throws a mob's body along (hitDirection.x, 1) at this speed.
constexpr float kDeathThrowSpeed = 10.0f;

}  // namespace

GroundEnemy::GroundEnemy() = default;
GroundEnemy::~GroundEnemy() = default;

void GroundEnemy::Initialize() {
  Enemy::Initialize();
  if (healthBar) {
    healthBar->gameObject().setActive(true);
    healthBar->UpdateLife(0);
    healthBar->UpdateBar(1.0f);
  }
  if (!isFirstInit) {
    patrol_ = std::make_unique<BasicPatrolState>(this);
    chase_ = std::make_unique<BasicChaseState>(this);
    attack_ = std::make_unique<BasicAttackState>(this);
    isFirstInit = true;
  }
  if (core) core->Active();
  const float reach =
      character && character->currentWeapon ? character->currentWeapon->attackRange : 1.0f;
  attackRange = reach * reach;
  // The basic states each time: a variant puts its own in after this.
  patrol = patrol_.get();
  chaseState = chase_.get();
  attackState = attack_.get();
  stateMachine.Clear();
  SwitchState(*patrol);
}

void GroundEnemy::Active() {
  isActive = true;
  if (character) character->ResetAnimator();
}

void GroundEnemy::OnTakeDamage(DamageInfo info) {
  if (!isActive) return;
  // A mob's swings never reach another mob (they hit what the mob sees), but its arrows and
  // bombs share the projectile templates, which touch every fighter: those do it no harm.
  if (info.characterType == CharacterType::Mob) return;
  if (ReactsToHits()) {
    Enemy::OnTakeDamage(info);
  } else {
    ShowDamageNumber(info.damage);
  }
  stats.ApplyDamage(static_cast<float>(info.damage));
  if (healthBar) healthBar->UpdateBar(stats.normalizedHealth());
  if (stats.normalizedHealth() > 0.0f) return;
  // A mob pays its killer before it falls.
  PayKiller(info, KillReward());
  PlayReaction("Dead");
  ThrowBody(info, kDeathThrowSpeed);
  Die(false);
}

void GroundEnemy::Die(bool deactiveCharacter) {
  // Lava and a blade in one step both kill: the second death changes nothing.
  if (!isActive) return;
  Controller::Die(deactiveCharacter);
  if (healthBar) healthBar->Deactive();
  if (core) core->Deactive();
  LevelController* lc = CurrentLevel();
  if (lc) lc->SpawnItem(gameObject().position());
  // A pooled object whose pool dropped it (level freed) is destroyed with its level; the
  // pool's delayed return forgets destroyed objects.
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(kPool);
  if (pool.isSpawned(gameObject())) pool.despawn(gameObject(), kReturnDelay);
  if (lc) lc->OnEnemyDie(*this);
}

void GroundEnemy::onDespawned() {
  isActive = false;
  stateMachine.Clear();
}

std::span<engine::Collider* const> GroundEnemy::GetTargetInView() {
  const glm::vec3 at = gameObject().position();
  const glm::vec2 centre(at.x + offsetView.x * static_cast<float>(Facing()), at.y + offsetView.y);
  return SeeInBox(*this, centre, viewBounds, layerTarget, Spared::OwnKind, colls_);
}

engine::Collider* GroundEnemy::GetFirstTargetInView() {
  const auto seen = GetTargetInView();
  return seen.empty() ? nullptr : seen.front();
}

}  // namespace Battle
