#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/physics/contact_listener.hpp"

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace Battle {

// The loot chest a dead boss leaves: thrown up where the boss fell, openable 2 s later by the
// player's body; it opens once, lifts its lid and spills its coins. Main thread.
class GroundChest : public engine::Component, public engine::ContactListener {
 public:
  // Seconds from the throw until the player can open it.
  static constexpr float kActiveDelay = 2.0f;
  // The lid's turn about z when it opens, degrees, and how long it takes.
  static constexpr float kLidOpenDegrees = -50.0f;
  static constexpr float kLidOpenSeconds = 0.5f;

  // The lid.
  engine::Transform* bone = nullptr;
  // Sparkles while closed.
  engine::ParticleEmitter* spakleFX = nullptr;
  // The resource path of the coin template (a CoinObject).
  std::string coinTemplate;
  int numOfCoin = 0;

  // Shown with `coins` coins inside and thrown up; its collider waits 2 s.
  void Initialize(int coins);
  // The collider is on: the player can open it.
  void Active();
  // The sparkle stops, the coins spill from its centre (children of the chest, each thrown
  // by its own body) and the lid swings open with a bounce.
  void Open();

  // Physics-step contact with the player's root object: the chest opens, once.
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Collider* OwnCollider() const;
};

}  // namespace Battle
