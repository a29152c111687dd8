#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/physics/layers.hpp"
#include "game/common/game_layers.hpp"

namespace Battle {

// The numbers BuildCore and BuildModel assemble a fighter from. The defaults are the humanoid
// fighter's (0.6 x 1.8 capsule, feet at the root's position); templates read their content
// over them, tests and benchmarks fill in what they need with designated initialisers.

// The fighter's root: its dynamic rigid body (rotation frozen) and the solid capsule.
struct FighterBodySettings {
  // A layer name of GameLayers.
  std::string layer = GameLayers::kFighter;
  float gravityScale = 1.0f;
  float mass = 1.0f;
  glm::vec2 capsuleSize{0.6f, 1.8f};
  glm::vec2 capsuleOffset{0.0f, 0.8f};
  // No friction, so a fighter pressed against a wall still falls.
  float friction = 0.0f;
};

// The rays of CollisionSenses.
struct SensesSettings {
  float footOffset = 0.2f;
  float groundRayDistance = 0.2f;
  // None: the game's ground layer.
  std::optional<engine::LayerMask> groundLayer{};
  glm::vec2 groundAheadRayOffset{0.5f, 0.1f};
  glm::vec2 wallRayOffset{0.0f, 0.9f};
};

// The trigger on the Combat object that weapons, projectiles and hazards find.
struct HitColliderSettings {
  // GameLayers::kPlayer for the player, kEnemy for everyone it fights.
  std::string layer = GameLayers::kEnemy;
  glm::vec2 size{0.8f, 1.8f};
  glm::vec2 offset{0.0f, 0.8f};
};

struct CoreSettings {
  FighterBodySettings body{};
  SensesSettings senses{};
  HitColliderSettings hitCollider{};
};

// The model object: the skeletal figure, the animation state machine and the handle.
struct ModelSettings {
  // The animation state machine (assets/).
  std::string controller = "anim/humanoid.controller.json";
  // The skeleton (assets/); empty builds no figure (rigs that only need the animator).
  std::string skeleton = "skeletons/humanoid.json";
  // The model's place under the root.
  glm::vec2 offset{0.0f, 0.0f};
  // The figure's draw layer; none keeps the figure's own.
  std::optional<int> layer{};
  // Humanoid models (Character and its subclasses) only: the bones weapons hang from, and
  // the weapon taken when none is given.
  std::string leftHand = "hand_l";
  std::string rightHand = "hand_r";
  std::string defaultWeapon;
};

}  // namespace Battle
