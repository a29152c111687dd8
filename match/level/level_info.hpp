#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"

namespace engine {
class Transform;
}

namespace Battle {

class BossFightArena;
class EnemySpawner;
class LevelController;

// The root of every level: where the player starts, the spawners, a boss level's arena and
// the points where ad billboards stand. Built from the level's data (LevelTemplates). Main
// thread.
class LevelInfo : public engine::Component {
 public:
  // Billboards stand this far behind the play plane, at this scale, turned about y.
  static constexpr float kBillboardDepth = 5.0f;
  static constexpr float kBillboardScale = 0.5f;
  static constexpr float kBillboardTurnDegrees = 180.0f;

  std::vector<EnemySpawner*> enemySpawners;
  BossFightArena* bossFightArena = nullptr;
  engine::Transform* playerPos = nullptr;
  // Set by Initialize.
  LevelController* levelController = nullptr;
  // Billboard points; may be empty.
  std::vector<glm::vec3> listPosAdmix;

  // Activates the level, puts the player at playerPos, spawns every spawner's fighter in
  // order, sets up the boss arena when there is one, and asks for the billboards.
  void Initialize(LevelController& lc);
  // Authoring aid: enemySpawners from the spawners among the children, each named after its
  // kind + " Spawner", and the boss arena among them.
  void GetAllItem();
};

}  // namespace Battle
