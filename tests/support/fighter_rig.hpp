#pragma once

// Fighters for the game's tests, assembled with the fighter kit like every real fighter:
// the rigid body, the core tree and, when asked, the humanoid model. Header only, for the
// game's test program.
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/common/game_layers.hpp"

namespace testing_support {

struct RigOptions {
  std::string name = "Fighter";
  // Where its feet stand.
  glm::vec2 position{0.0f, 0.0f};
  Battle::CoreSettings core{};
  // None: no model (fighters that only take hits).
  std::optional<Battle::ModelSettings> model{};
};

// The model of rigs: the humanoid state machine without a figure to pose.
inline Battle::ModelSettings rigModel(std::string defaultWeapon = {}) {
  return {.skeleton = {}, .defaultWeapon = std::move(defaultWeapon)};
}

// A fighter of class `Fighter`, built and active but not initialised.
template <class Fighter>
Fighter& buildFighterRig(engine::Scene& scene, const RigOptions& options = {}) {
  Battle::GameLayers::Register();
  engine::GameObject& root = scene.create(options.name, nullptr, false);
  root.setLocalPosition({options.position.x, options.position.y, 0.0f});
  auto& fighter = root.add<Fighter>();
  Battle::BuildCore(scene, fighter, options.core);
  if (options.model) Battle::BuildModel<Battle::Character>(scene, fighter, *options.model);
  root.setActive(true);
  return fighter;
}

// A static box on the ground layer.
inline engine::GameObject& groundBox(engine::Scene& scene, glm::vec2 center, glm::vec2 size) {
  engine::GameObject& o = scene.create("Ground");
  o.layer = Battle::GameLayers::Index(Battle::GameLayers::kGround);
  o.setLocalPosition({center.x, center.y, 0.0f});
  o.add<engine::BoxCollider>(engine::BoxShape{.size = size});
  return o;
}

}  // namespace testing_support
