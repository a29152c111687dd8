#include "match/data/weapon_container_so.hpp"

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
std::optional<WeaponDataSO> readEntry(const nlohmann::json& entry, std::string& why) {
  if (!entry.is_object()) {
    why = "not an object";
    return std::nullopt;
  }
  const auto id = catalogue::IntField(entry, "id");
  const auto typeName = catalogue::StringField(entry, "weaponType");
  const auto price = catalogue::IntField(entry, "goldPrice");
  const auto weaponTemplate = catalogue::StringField(entry, "weaponTemplate");
  if (!id || !typeName || !price || !weaponTemplate) {
    why = "needs an integer id and goldPrice and a weaponType and weaponTemplate text";
    return std::nullopt;
  }
  const auto type = WeaponTypeFromName(*typeName);
  if (!type) {
    why = "unknown weaponType \"" + *typeName + "\"";
    return std::nullopt;
  }
  if (*price < 0) {
    why = "negative goldPrice";
    return std::nullopt;
  }
  WeaponDataSO data;
  data.id = *id;
  data.weaponType = *type;
  data.goldPrice = *price;
  data.icon = catalogue::StringField(entry, "icon").value_or("");
  data.weaponTemplate = *weaponTemplate;
  return data;
}

}  // namespace

WeaponContainerSO WeaponContainerSO::Load(std::string_view path) {
  const auto document = engine::Resources::loadJson(path);
  if (!document) {
    engine::logError(fmt::format("data: no weapon catalogue at \"{}\"", path));
    return {};
  }
  return FromJson(*document, path);
}

WeaponContainerSO WeaponContainerSO::FromJson(const nlohmann::json& document,
                                              std::string_view source) {
  WeaponContainerSO catalogue;
  const auto list = document.is_object() ? document.find("container") : document.end();
  if (!document.is_object() || list == document.end() || !list->is_array()) {
    engine::logError(
        fmt::format("data: the weapon catalogue \"{}\" has no \"container\" list", source));
    return catalogue;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string why;
    std::optional<WeaponDataSO> entry = readEntry((*list)[i], why);
    if (entry && std::ranges::any_of(catalogue.container,
                                     [&](const WeaponDataSO& w) { return w.id == entry->id; })) {
      why = fmt::format("id {} is already taken", entry->id);
      entry.reset();
    }
    if (!entry) {
      engine::logError(
          fmt::format("data: weapon catalogue \"{}\" entry {} left out: {}", source, i, why));
      continue;
    }
    catalogue.container.push_back(std::move(*entry));
  }
  return catalogue;
}

}  // namespace Battle
