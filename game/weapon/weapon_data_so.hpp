#pragma once

#include <string>

#include "game/weapon/weapon_type.hpp"

namespace Battle {

// One entry of the weapon catalogue (authored data, see weapon_container_so.hpp).
struct WeaponDataSO {
  int id = 0;
  WeaponType weaponType = WeaponType::Fist;
  // Coins; 0 means free and always unlocked.
  int goldPrice = 0;
  // Resource path of the entry's sprite; empty when it has none.
  std::string icon;
  // Resource path of the weapon template a fighter instantiates when it equips the entry.
  std::string weaponTemplate;

  bool operator==(const WeaponDataSO&) const = default;
};

}  // namespace Battle
