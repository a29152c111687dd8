#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/contact_listener.hpp"
#include "game/character/damage_info.hpp"

namespace Battle {

// A hitbox that hands its stored hit to every damage receiver whose collider starts to touch
// it: the field of an electric door, the blade of a saw. There is no cooldown: a fighter
// that stays inside is hit once, and hit again each time it comes back in. Main thread.
class Electric : public engine::Component, public engine::ContactListener {
 public:
  // The whole hit, authored on the object; its `damage` is set by the door and SetDamage.
  DamageInfo damage;

  void SetDamage(int value) { damage.damage = value; }

  // Physics-step contact: colliders without a damage receiver are ignored.
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace Battle
