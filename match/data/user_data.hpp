#pragma once

#include <string>
#include <vector>

#include "game/character/stats.hpp"
#include "match/data/skin_info.hpp"

namespace Battle {

// The saved player record. The fields are stored in this order under their own names (see
// user_data_json.hpp); a new record is stats 2/1/1, nothing owned, weapon 0 equipped.
struct UserData {
  Stats stats{2, 1, 1};
  // Owned skins.
  std::vector<SkinInfo> skinInfos;
  // Ids of bought weapons.
  std::vector<int> weaponsOwned;
  // Id of the equipped weapon.
  int currentWeapon = 0;

  bool ContainsWeapon(int id) const;
  bool ContainsSkin(const std::string& skinName) const;

  bool operator==(const UserData&) const = default;
};

}  // namespace Battle
