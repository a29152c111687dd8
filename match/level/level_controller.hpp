#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/character/game_mode.hpp"

namespace Battle {

class Controller;
class GroundItem;
class LevelInfo;

// Runs one level at a time under its own object: loads it by number, places the player,
// spawns the enemies, counts the campaign countdown down, keeps the living enemies and the
// weapon drops lying about, ends the match when the last enemy is gone, and frees it all
// again. Main thread.
class LevelController : public engine::Component {
 public:
  // A drop lands this far above where the fighter fell.
  static constexpr float kItemDropHeight = 2.0f;
  // The campaign countdown, seconds: the screen settles, then "Ready" until the fight.
  static constexpr float kCountdownSettle = 0.5f;
  static constexpr float kCountdownReady = 2.0f;

  // The loaded level, or null.
  LevelInfo* currentLevel = nullptr;
  // The living spawned enemies, in spawn order.
  std::vector<engine::Handle<Controller>> enemies;
  // Weapon drops lying in the level (they live in their pool, outside the level).
  std::vector<GroundItem*> items;

  // "Level/Lv n" in a campaign match, "Level/Boss" + n in a boss match.
  static std::string LevelPath(GAMEMODE mode, int level);
  // Whether a drop roll of 0..99 drops a weapon: 50 does, 51 does not (51 chances in 100).
  static bool DropRoll(int roll);

  // Frees what is loaded, builds the level of that number for the game manager's mode under
  // this object and starts it: the countdown in a campaign match, the fight at once in a
  // boss match. A level that is missing or does not build is logged and the game goes back
  // to the menu.
  void LoadLevel(int level);
  // Every billboard, enemy and weapon drop back to its pool, and every other pooled object
  // under the level too, before the level itself is destroyed.
  void FreeAll();
  void AddEnemy(Controller& enemy);
  // An enemy is out for good: it leaves the list, and once the list is empty the match ends
  // as a win (the boss result in a boss match).
  void OnEnemyDie(Controller& enemy);
  // The match pause, passed on to every enemy.
  void OnPause();
  void OnResume();
  // A fighter fell at `position`: a weapon may drop (DropRoll).
  void SpawnItem(const glm::vec3& position);
  // A drop was taken: back to its pool.
  void DespawnItem(GroundItem& item);

 private:
  engine::Routine Countdown();
  void ActivateEnemies();
  // Pooled objects back to their pools, then every child destroyed.
  void ClearLevel();

  engine::RoutineId countdown_ = 0;
};

}  // namespace Battle
