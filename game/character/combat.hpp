#pragma once

#include "game/character/core_component.hpp"
#include "game/character/i_damage.hpp"

namespace engine {
class Collider;
}

namespace Battle {

// Takes the fighter's hits. Its object carries the fighter's hit collider: the collider that
// weapons, projectiles, hazards and sight queries find.
class Combat : public CoreComponent, public IDamage {
 public:
  // Seconds of stun left.
  float stunTimer = 0.0f;

  void Initialize(Core& owner) override;

  // The hit gate, in order: a hit from the fighter's own controller or on an invincible
  // fighter does nothing at all; otherwise the push (bosses are never pushed), the impact
  // sound, the stun, then the controller's OnTakeDamage. It checks neither isActive nor the
  // sender's kind: each OnTakeDamage override checks isActive, senders choose their targets.
  void TakeDamage(DamageInfo info) override;
  // The owning controller's kind.
  CharacterType getType() const;
  // The id of the hit collider on this object (projectiles put it in idSender), 0 when it
  // has none.
  int getColliderInstanceID() const;
  bool IsSelfCollider(const engine::Collider& collider) const;
  // The stun countdown: the frame time, or three times it with a wall right behind (a
  // fighter pinned to a wall recovers faster); at 0 the stun ends.
  void UpdateLogic();
  // No stun left: the countdown and the controller's isStunning are cleared.
  void ClearStun();

 private:
  engine::Collider* hitCollider() const;
};

}  // namespace Battle
