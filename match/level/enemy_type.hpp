#pragma once

#include <optional>
#include <string_view>

namespace Battle {

// What a level's spawner puts into play. A value's name is also the name of the object
// taken from the "Character" pool for it: Character is a bot fighter, every other value a
// mob.
enum class EnemyType {
  Character = 0,
  Zombie = 1,
  Enderman = 2,
  Pigman = 3,
  Piglet = 4,
  Spider = 5,
  Skeleton = 6,
  SkeletonBomber = 7,
  Creeper = 8,
  Kong = 9
};

std::string_view EnemyTypeName(EnemyType type);
// The value of that name; none for a name that is not one.
std::optional<EnemyType> ParseEnemyType(std::string_view name);

}  // namespace Battle
