#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

class GroundEnemy;

// Builds the level mobs from their content (assets/mobs/<kind>.json: body, model and weapon,
// view box and masks, speed and attackSpeed, hit effect and bar). Every mob kind is a
// template of the pool "Character" under its EnemyType name. Main thread.
class MobTemplate {
 public:
  static constexpr const char* kPool = "Character";
  // The mob kinds of the level runtime, each with its content file.
  static constexpr std::string_view kKinds[] = {"Zombie",         "Enderman", "Pigman",
                                                "Piglet",         "Spider",   "Skeleton",
                                                "SkeletonBomber", "Creeper",  "Kong"};

  // The creeper's blast, in the "FX" pool.
  static constexpr const char* kExplosion = "ExplosionRed";
  static constexpr const char* kExplosionContent = "mobs/explosion_red.json";

  // The mob of that kind, built active but not initialised; null (logged) for a kind the
  // game has no mob for.
  static GroundEnemy* Build(engine::Scene& scene, std::string_view kind,
                            engine::Transform* parent = nullptr);
  static engine::GameObject* BuildExplosion(engine::Scene& scene, engine::Transform* parent);
  // Registers every kind with the pool "Character" of the running engine, and the blast
  // with "FX".
  static void Register();
};

}  // namespace Battle
