#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Battle {

// A plain fighting ground read from a level file (assets/levels/arena.json): boxes on the
// "Ground" layer, drawn as flat shapes, the hazards and pickups it places by kind, the
// player's spawn point and where bots stand. Main thread.
class Arena {
 public:
  static constexpr const char* kDefaultLevel = "levels/arena.json";

  struct Built {
    engine::GameObject* root = nullptr;
    glm::vec3 spawn{0.0f};
    // "bots": where the arena's bots are put into play.
    std::vector<glm::vec3> botSpawns;
  };

  // The level under one object named after it. A piece that does not read is logged and left
  // out; a missing file gives an empty level with the spawn at the origin.
  static Built Build(engine::Scene& scene, std::string_view levelPath = kDefaultLevel);
};

}  // namespace Battle
