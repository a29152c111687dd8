#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Battle {

class Character;
class GroundEnemy;
struct ModelSettings;

// A mob class a template can name in its "class": how its controller and its model are made.
struct MobClass {
  std::string_view name;
  GroundEnemy& (*addController)(engine::GameObject& root);
  // The model under the controller, with its animator handle.
  Character& (*buildModel)(engine::Scene& scene, GroundEnemy& mob, const ModelSettings& model);
};

// The class of that name ("GroundEnemy", "Creeper", "Kong", "Piglet", "Skeleton"); null for a
// name the game has no class for.
const MobClass* FindMobClass(std::string_view className);

}  // namespace Battle
