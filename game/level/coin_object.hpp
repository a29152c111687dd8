#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/contact_listener.hpp"

namespace engine {
class Body;
class Transform;
}  // namespace engine

namespace Battle {

// One coin spilled by an opened chest: thrown up with its own rigid body (simulated in world
// space although it sits under the chest), collectable 1 s later by the player's body, and
// gone once collected. Collecting adds nothing to the player's coins: the match pays the boss
// reward. Main thread.
class CoinObject : public engine::Component, public engine::ContactListener {
 public:
  // Seconds from the throw until it can be collected.
  static constexpr float kActiveDelay = 1.0f;
  // Degrees the display turns about the vertical axis each frame.
  static constexpr float kSpinDegreesPerFrame = 5.0f;

  engine::Body* rb2d = nullptr;
  bool isActive = false;
  // The spinning visual.
  engine::Transform* display = nullptr;

  // Shown and thrown up (x uniform in [-5, 5], 20, as an impulse on its mass).
  void Initialize();
  // Collectable from now on.
  void Active();

  // Physics-step contact with the player's root object while active: "collect_coin" and
  // the coin is destroyed.
  void onTriggerEnter(engine::Collider& other) override;

 protected:
  void update() override;
};

}  // namespace Battle
