#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace Battle {

class GroundItem;

// The level runtime. Only the weapon pickups' side stands here: the drops lying in the
// level and their way back to the pool "Item". Main thread.
class LevelController : public engine::Component {
 public:
  // Weapon pickups lying in the level.
  std::vector<GroundItem*> items;

  // Removes the pickup from `items` and gives it back to the pool "Item".
  void DespawnItem(GroundItem& item);
};

}  // namespace Battle
