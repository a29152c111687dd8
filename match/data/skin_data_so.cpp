#include "match/data/skin_data_so.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "match/data/catalogue_fields.hpp"

namespace Battle {
namespace {

// The entry, or the reason it is left out.
std::optional<Skin> readEntry(const nlohmann::json& entry, std::string& why) {
  if (!entry.is_object()) {
    why = "not an object";
    return std::nullopt;
  }
  std::optional<std::string> name = catalogue::StringField(entry, "skinName");
  const std::optional<int> id = catalogue::IntField(entry, "skinID");
  if (!name || name->empty() || !id) {
    why = "needs a skinName text and an integer skinID";
    return std::nullopt;
  }
  return Skin{std::move(*name), *id, catalogue::StringField(entry, "icon").value_or("")};
}

}  // namespace

void SkinDataSO::RegenID() {
  for (std::size_t i = 0; i < listSkin.size(); ++i) listSkin[i].skinID = static_cast<int>(i) + 1;
}

SkinDataSO SkinDataSO::Load(std::string_view path) {
  const auto document = engine::Resources::loadJson(path);
  if (!document) {
    engine::logError(fmt::format("data: no skin catalogue at \"{}\"", path));
    return {};
  }
  return FromJson(*document, path);
}

SkinDataSO SkinDataSO::FromJson(const nlohmann::json& document, std::string_view source) {
  SkinDataSO catalogue;
  const auto list = document.is_object() ? document.find("listSkin") : document.end();
  if (!document.is_object() || list == document.end() || !list->is_array()) {
    engine::logError(
        fmt::format("data: the skin catalogue \"{}\" has no \"listSkin\" list", source));
    return catalogue;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string why;
    std::optional<Skin> skin = readEntry((*list)[i], why);
    if (skin && std::ranges::any_of(catalogue.listSkin, [&](const Skin& s) {
          return s.skinName == skin->skinName || s.skinID == skin->skinID;
        })) {
      why = fmt::format("\"{}\" or id {} is already taken", skin->skinName, skin->skinID);
      skin.reset();
    }
    if (!skin) {
      engine::logError(
          fmt::format("data: skin catalogue \"{}\" entry {} left out: {}", source, i, why));
      continue;
    }
    catalogue.listSkin.push_back(std::move(*skin));
  }
  return catalogue;
}

}  // namespace Battle
