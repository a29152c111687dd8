#pragma once

#include <array>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/physics/layers.hpp"
#include "game/mob/enemy.hpp"

namespace Battle {

class BasicAttackState;
class BasicChaseState;
class BasicPatrolState;

// A walking mob: a view box ahead of it, the states "patrol", "chase" and "attack", one life.
// A dead mob pays its killer, may drop a weapon, tells the level and goes back to the
// "Character" pool 2 s later. Main thread.
class GroundEnemy : public Enemy {
 public:
  static constexpr int kViewBuffer = 3;
  static constexpr int kKillReward = 100;
  // Seconds from the death to the return to the pool.
  static constexpr float kReturnDelay = 2.0f;

  GroundEnemy();
  ~GroundEnemy() override;

  // View box centre from the mob (x follows the facing) and size.
  glm::vec2 offsetView{2.0f, 1.0f};
  glm::vec2 viewBounds{8.0f, 3.0f};
  engine::LayerMask layerTarget = 0;
  State* patrol = nullptr;
  State* chaseState = nullptr;
  State* attackState = nullptr;
  // Swings per second.
  float attackSpeed = 1.0f;
  // The held weapon's reach, squared.
  float attackRange = 1.0f;
  bool isFirstInit = false;

  void Initialize() override;
  void Active() override;
  void OnTakeDamage(DamageInfo info) override;
  void Die(bool deactiveCharacter) override;
  // A mob keeps no score: the reward of its kills goes nowhere.
  void OnKillObject(int) override {}
  // Its swings hit what it sees: never another mob.
  engine::LayerMask TargetLayers() const override { return layerTarget; }

  // Up to 3 colliders on layerTarget in the view box, written to the front of the buffer: the
  // mob's own hit collider and other mobs are left out (SeeInBox).
  std::span<engine::Collider* const> GetTargetInView() override;
  engine::Collider* GetFirstTargetInView() override;
  // The last view query's buffer, as it was left.
  std::span<engine::Collider* const> ViewBuffer() const { return colls_; }

  void onDespawned() override;

 protected:
  // The reward a killing hit pays its owner.
  virtual int KillReward() const { return kKillReward; }
  // Whether hits play "Stun" and the particles; a fighter that does not shows the damage
  // number only.
  virtual bool ReactsToHits() const { return true; }

 private:
  std::unique_ptr<BasicPatrolState> patrol_;
  std::unique_ptr<BasicChaseState> chase_;
  std::unique_ptr<BasicAttackState> attack_;
  std::array<engine::Collider*, kViewBuffer> colls_{};
};

}  // namespace Battle
