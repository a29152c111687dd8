#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/weapon/weapon_data_so.hpp"

namespace engine {
class ContentRecord;
}

namespace Battle {

// A weapon catalogue: its entries in catalogue order. Read from a data file of the form
// {"container": [{"id": 0, "weaponType": "Fist", "goldPrice": 0, "icon": "",
//                 "weaponTemplate": "Weapon/Fist"}, ...]}
// ("icon" may be left out). Main thread.
struct WeaponContainerSO {
  static constexpr const char* kDefaultPath = "data/weapons";

  std::vector<WeaponDataSO> container;

  // The catalogue at a resource path. A file that cannot be read gives an empty catalogue;
  // an entry that is not sound (a field missing or of the wrong kind, an unknown weapon
  // type, a negative price, an id already taken) is left out. Each is logged.
  static WeaponContainerSO Load(std::string_view path);
  static WeaponContainerSO FromJson(const nlohmann::json& document, std::string_view source);
  static WeaponContainerSO Read(const engine::ContentRecord& document);
};

}  // namespace Battle
