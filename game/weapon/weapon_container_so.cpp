#include "game/weapon/weapon_container_so.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"

namespace Battle {
namespace {

// The entry, or the reason it is left out.
std::optional<WeaponDataSO> readEntry(const engine::ContentRecord& entry, std::string& why) {
  const auto id = entry.findInteger("id");
  const auto typeName = entry.findText("weaponType");
  const auto price = entry.findInteger("goldPrice");
  const auto weaponTemplate = entry.findText("weaponTemplate");
  if (!id || !typeName || !price || !weaponTemplate) {
    why = !id         ? entry.problem("id", "a whole number")
          : !typeName ? entry.problem("weaponType", "text")
          : !price    ? entry.problem("goldPrice", "a whole number")
                      : entry.problem("weaponTemplate", "text");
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
  data.icon = entry.text("icon", data.icon);
  data.weaponTemplate = *weaponTemplate;
  return data;
}

}  // namespace

WeaponContainerSO WeaponContainerSO::Load(std::string_view path) {
  if (!engine::Resources::exists(path)) {
    engine::logError(fmt::format("data: no weapon catalogue at \"{}\"", path));
    return {};
  }
  return Read(engine::ContentRecord::load(path));
}

WeaponContainerSO WeaponContainerSO::FromJson(const nlohmann::json& document,
                                              std::string_view source) {
  return Read(engine::ContentRecord(document, std::string(source)));
}

WeaponContainerSO WeaponContainerSO::Read(const engine::ContentRecord& document) {
  WeaponContainerSO catalogue;
  if (!document.has("container") || !document.json().at("container").is_array()) {
    engine::logError(fmt::format("data: the weapon catalogue \"{}\" has no \"container\" list",
                                 document.source()));
    return catalogue;
  }
  const std::vector<engine::ContentRecord> entries = document.list("container");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string why;
    std::optional<WeaponDataSO> entry = readEntry(entries[i], why);
    if (entry && std::ranges::any_of(catalogue.container,
                                     [&](const WeaponDataSO& w) { return w.id == entry->id; })) {
      why = fmt::format("id {} is already taken", entry->id);
      entry.reset();
    }
    if (!entry) {
      engine::logError(
          fmt::format("data: weapon catalogue entry {} left out: {}", entries[i].source(), why));
      continue;
    }
    catalogue.container.push_back(std::move(*entry));
  }
  return catalogue;
}

}  // namespace Battle
