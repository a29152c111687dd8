/*
 * Turns a spawn point into one fighter ready for the match. SpawnEnemy uses the name of enemyType
 * to find the object in its pool, sets up the bot or mob controller on it, lists that controller
 * with the level and then gives it drawn stats. Each failure leaves early, before the level's
 * enemy list is touched.
 */
#include "match/level/enemy_spawner.hpp"

#include <set>
#include <string>

#include "engine/assets/pool_registry.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "engine/core/transform.hpp"
#include "game/bot/ai_character.hpp"
#include "game/mob/enemy.hpp"
#include "match/data/data_manager.hpp"
#include "match/level/enemy_stats_roll.hpp"
#include "match/level/level_controller.hpp"

namespace Battle {
namespace {

// Kinds already reported as missing: a level asks for the same kind again and again.
bool firstReport(EnemyType type) {
  static std::set<EnemyType> reported;
  // A function static, so the reset hook is registered on the first call only; after a reset each
  // missing kind can be reported once more.
  static const bool registered = engine::Statics::onReset([] { reported.clear(); });
  (void)registered;
  return reported.insert(type).second;
}

// The spawned fighter's controller set up for the match, or null when the object is not the
// kind of fighter its name promises.
Controller* initialize(engine::GameObject& object, EnemyType type) {
  if (type == EnemyType::Character) {
    AICharacter* bot = object.get<AICharacter>();
    if (bot) bot->Initialize();
    return bot;
  }
  // Every value except Character is looked up as an Enemy, so a new kind of bot needs its own
  // branch above.
  Enemy* mob = object.get<Enemy>();
  if (mob) mob->Initialize();
  return mob;
}

int playerStatsLevel() {
  if (DataManager* data = DataManager::Instance()) return data->GetStats().level;
  return Stats().level;
}

}  // namespace

void EnemySpawner::SpawnEnemy(LevelController& lc) {
  const std::string name(EnemyTypeName(enemyType));
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(kPoolName);
  if (!pool.hasTemplate(name) && !engine::Resources::exists(name)) {
    if (firstReport(enemyType)) {
      engine::logWarning("level: no \"" + name + "\" fighter in the \"" + kPoolName +
                         "\" pool; its spawners stay empty");
    }
    return;
  }
  engine::GameObject* object =
      pool.spawn(name, transform().position(), transform().rotation(), &transform());
  if (!object) return;
  // The object is parented to this spawner, so a zero local position puts it exactly on the spawn
  // point.
  object->transform().localPosition = glm::vec3(0.0f);

  Controller* controller = initialize(*object, enemyType);
  if (!controller) {
    engine::logError("level: the \"" + name + "\" fighter has no " +
                     (enemyType == EnemyType::Character ? "bot" : "mob") +
                     " controller; given back to its pool");
    pool.despawn(*object);
    return;
  }
  // Comes after the null check, because the match is won only when the level's list is empty.
  lc.AddEnemy(*controller);
  statsOverride.InitializeStats(RollEnemyStats(playerStatsLevel(), DataManager::levelSelect()));
  controller->ApplyNewStats(statsOverride);
}

}  // namespace Battle
