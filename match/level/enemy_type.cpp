/*
 * Maps enemy kinds to their pool names and back through one shared table.
 */
#include "match/level/enemy_type.hpp"

#include <array>
#include <utility>

namespace Battle {
namespace {

// The size is written out, so a new kind needs a row here and a larger count.
constexpr std::array<std::pair<EnemyType, std::string_view>, 10> kNames{{
    {EnemyType::Character, "Character"},
    {EnemyType::Zombie, "Zombie"},
    {EnemyType::Enderman, "Enderman"},
    {EnemyType::Pigman, "Pigman"},
    {EnemyType::Piglet, "Piglet"},
    {EnemyType::Spider, "Spider"},
    {EnemyType::Skeleton, "Skeleton"},
    {EnemyType::SkeletonBomber, "SkeletonBomber"},
    {EnemyType::Creeper, "Creeper"},
    {EnemyType::Kong, "Kong"},
}};

}  // namespace

std::string_view EnemyTypeName(EnemyType type) {
  for (const auto& [value, name] : kNames) {
    if (value == type) return name;
  }
  return "";
}

// The match is exact and case-sensitive: "Zombie" gives a value, "zombie" gives nullopt.
std::optional<EnemyType> ParseEnemyType(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    if (text == name) return value;
  }
  return std::nullopt;
}

}  // namespace Battle
