#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/contact_listener.hpp"

namespace Battle {

// A pool of lava that kills outright: a fighter whose hit collider touches it dies at once
// with its model gone ("FireExplosion", the pooled "FireDeath" flames for 2 s), without a
// damage number and without a kill reward for anybody. The fighter's own death rules follow
// (lives and respawn, drops). A fighter already out of play is left alone, so a death is
// reported once. Main thread.
class Lava : public engine::Component, public engine::ContactListener {
 public:
  static constexpr const char* kFxPool = "FX";
  static constexpr const char* kFireDeath = "FireDeath";
  // Seconds before the flames go back to their pool.
  static constexpr float kFireDeathSeconds = 2.0f;

  // Physics-step contact: colliders without a Combat are ignored.
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace Battle
