#include "match/level/level_controller.hpp"

#include <algorithm>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "game/level/ground_item.hpp"

namespace Battle {

void LevelController::DespawnItem(GroundItem& item) {
  std::erase(items, &item);
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(GroundItem::kPool);
  if (pool.isSpawned(item.gameObject())) pool.despawn(item.gameObject());
}

}  // namespace Battle
