#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/contact_listener.hpp"

namespace Battle {

// One spike of a trap: a hitbox that hits every damage receiver whose collider starts to
// touch it with `damage` and nothing else, so the hit stops the victim dead (a push of zero
// force), stuns it for no time and plays the light "Hit" reaction. Main thread.
class Spike : public engine::Component, public engine::ContactListener {
 public:
  int damage = 30;

  // Physics-step contact: colliders without a damage receiver are ignored.
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace Battle
