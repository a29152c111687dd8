#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/character/skin.hpp"

namespace engine {
class ContentRecord;
}

namespace Battle {

// The skin catalogue. Read from a data file of the form
// {"listSkin": [{"skinName": "Base", "skinID": 1, "icon": ""}, ...]} ("icon" may be left
// out). Main thread.
struct SkinDataSO {
  static constexpr const char* kDefaultPath = "data/skins";

  std::vector<Skin> listSkin;

  // Numbers the entries in order: the entry at index i gets skinID i + 1 (an authoring aid).
  void RegenID();

  // The catalogue at a resource path. A file that cannot be read gives an empty catalogue;
  // an entry without a name and an integer id, or whose name or id is already taken, is left
  // out. Each is logged.
  static SkinDataSO Load(std::string_view path);
  static SkinDataSO FromJson(const nlohmann::json& document, std::string_view source);
  static SkinDataSO Read(const engine::ContentRecord& document);
};

}  // namespace Battle
