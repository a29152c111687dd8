/*
 * Tells whether a record already owns a weapon, by id, or a skin, by exact name, with linear
 * searches.
 */
#include "match/data/user_data.hpp"

#include <algorithm>

namespace Battle {

bool UserData::ContainsWeapon(int id) const {
  return std::ranges::find(weaponsOwned, id) != weaponsOwned.end();
}

bool UserData::ContainsSkin(const std::string& skinName) const {
  return std::ranges::any_of(skinInfos,
                             [&](const SkinInfo& info) { return info.skinName == skinName; });
}

}  // namespace Battle
