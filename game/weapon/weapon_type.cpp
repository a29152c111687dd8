#include "game/weapon/weapon_type.hpp"

#include <array>
#include <utility>

namespace Battle {
namespace {

constexpr std::array<std::pair<WeaponType, std::string_view>, 8> kNames{{
    {WeaponType::Fist, "Fist"},
    {WeaponType::Sword, "Sword"},
    {WeaponType::Bow, "Bow"},
    {WeaponType::Spear, "Spear"},
    {WeaponType::GreatSword, "GreatSword"},
    {WeaponType::GreatAxe, "GreatAxe"},
    {WeaponType::Axe, "Axe"},
    {WeaponType::Scythe, "Scythe"},
}};

}  // namespace

std::optional<WeaponType> WeaponTypeFromName(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known == name) return value;
  }
  return std::nullopt;
}

}  // namespace Battle
