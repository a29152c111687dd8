#pragma once

#include "engine/core/component.hpp"
#include "game/character/character_stats.hpp"
#include "match/level/enemy_type.hpp"

namespace Battle {

class LevelController;

// A spawn point of a level: puts one fighter of `enemyType` into the level, with stats drawn
// around the player's progress. Main thread.
class EnemySpawner : public engine::Component {
 public:
  // The pool "Character" holds fighters and mobs under these names.
  static constexpr const char* kPoolName = "Character";

  EnemyType enemyType = EnemyType::Character;
  // Kept with the level data; nothing reads it.
  bool overrideBaseStats = false;
  // Receives the drawn stats and is handed to the spawned fighter.
  CharacterStats statsOverride;

  // Takes the fighter named after enemyType from the pool, under this spawner at its origin,
  // sets it up (a bot or a mob), gives it to `lc` and gives it its stats. A kind the pool
  // cannot make is logged once per run and nothing is spawned.
  void SpawnEnemy(LevelController& lc);
};

}  // namespace Battle
