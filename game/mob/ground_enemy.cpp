#include "game/mob/ground_enemy.hpp"

#include <string>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/character/character.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_animation.hpp"
#include "game/character/match_link.hpp"
#include "game/character/movement.hpp"
#include "game/character/weapon.hpp"
#include "game/common/sprite_bar.hpp"
#include "game/mob/basic_attack_state.hpp"
#include "game/mob/basic_chase_state.hpp"
#include "game/mob/basic_patrol_state.hpp"
#include "match/level/level_controller.hpp"

namespace Battle {
namespace {

constexpr const char* kPool = "Character";
constexpr float kDeathThrowSpeed = 10.0f;

// The fighter whose Combat collider this is, when it is one of the mobs.
bool isMob(const engine::Collider& collider) {
  const Combat* combat = collider.gameObject().get<Combat>();
  return combat && combat->getType() == CharacterType::Mob;
}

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
  if (Controller* owner = info.owner.get()) owner->OnKillObject(KillReward());
  if (animatorHandle) {
    animatorHandle->PlayAnimation("Dead", FighterAnimation::kActionFade,
                                  FighterAnimation::kActionLayer, true);
  }
  if (core && core->movement) {
    core->movement->SetVelocity({kDeathThrowSpeed * info.hitDirection.x, kDeathThrowSpeed});
  }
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
  colls_.fill(nullptr);
  const glm::vec3 at = gameObject().position();
  const glm::vec2 centre(at.x + offsetView.x * static_cast<float>(Facing()), at.y + offsetView.y);
  const int found =
      engine::PhysicsWorld::instance().overlapBox(centre, viewBounds, 0.0f, layerTarget, colls_);
  const Combat* own = core ? core->combat : nullptr;
  for (int i = 0; i < found; ++i) {
    engine::Collider*& seen = colls_[static_cast<std::size_t>(i)];
    if (!seen) continue;
    if ((own && own->IsSelfCollider(*seen)) || isMob(*seen)) seen = nullptr;
  }
  return colls_;
}

engine::Collider* GroundEnemy::GetFirstTargetInView() {
  for (engine::Collider* seen : GetTargetInView()) {
    if (seen) return seen;
  }
  return nullptr;
}

}  // namespace Battle
