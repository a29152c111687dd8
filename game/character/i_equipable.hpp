#pragma once

#include <string>

namespace Battle {

// A fighter that can take a weapon (the player, the bots); weapon drops hand theirs over
// through it. A weapon template is the resource path its builder is registered under
// ("Weapon/Sword"); an empty one means the fighter's default weapon.
class IEquipable {
 public:
  virtual ~IEquipable() = default;
  virtual void EquipWeapon(const std::string& weaponTemplate) = 0;
};

}  // namespace Battle
