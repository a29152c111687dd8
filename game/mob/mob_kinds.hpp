#pragma once

namespace engine {
class ContentRecord;
class GameObject;
class Scene;
}  // namespace engine

namespace Battle {

class Character;
class GroundEnemy;
struct ModelSettings;

// A mob class a template can name in its "class": how its controller and its model are made.
struct MobClass {
  GroundEnemy& (*addController)(engine::GameObject& root);
  // The model under the controller, with its animator handle.
  Character& (*buildModel)(engine::Scene& scene, GroundEnemy& mob, const ModelSettings& model);
};

// The class a mob's file names under "class" (a line of the table in mob_kinds.cpp;
// "GroundEnemy" when the file names none); null, logged with the file and the classes there
// are, for a name the game has no class for.
const MobClass* FindMobClass(const engine::ContentRecord& data);

}  // namespace Battle
