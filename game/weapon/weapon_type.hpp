#pragma once

#include <optional>
#include <string_view>

namespace Battle {

// The catalogue kind of a weapon. Fighting code never reads it: what a weapon does comes from
// its template. Enemy weapons by level pick among Sword and GreatSword.
enum class WeaponType {
  Fist = 0,
  Sword = 1,
  Bow = 2,
  Spear = 3,
  GreatSword = 4,
  GreatAxe = 5,
  Axe = 6,
  Scythe = 7
};

// The value of its own name ("GreatSword"), as the catalogue files write it; none for a name
// that is not one.
std::optional<WeaponType> WeaponTypeFromName(std::string_view name);

}  // namespace Battle
