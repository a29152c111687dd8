#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

class PlayerManager;

// Builds the player's fighter from its numbers (assets/fighters/player.json): the root object
// with PlayerManager, PlayerController, InputHandle, the rigid body and the solid capsule;
// the core with movement, senses and combat (and the hit collider); the humanoid model; the
// hit, dash and shield effects. The in-game screen should exist first, so the input finds
// its controls. Main thread.
class PlayerTemplate {
 public:
  static constexpr const char* kContent = "fighters/player.json";
  // The resource path the template is registered under.
  static constexpr const char* kResourcePath = "Player";
  // The effect of the "FX" pool played where the player comes back.
  static constexpr const char* kRespawnEffect = "RespawnFX";

  // The player, built active but not yet initialised (PlayerManager::Initialize does that).
  static PlayerManager& Build(engine::Scene& scene, engine::Transform* parent = nullptr,
                              std::string_view contentPath = kContent);
  // Registers the template and the respawn effect of the "FX" pool with the running engine.
  static void Register();
  // One "RespawnFX" object (for the pool).
  static engine::GameObject* BuildRespawnEffect(engine::Scene& scene, engine::Transform* parent);
};

}  // namespace Battle
