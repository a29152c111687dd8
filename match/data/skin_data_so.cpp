/*
 * Turns a JSON skin list into a catalogue in which no two entries share a name or an id. Load and
 * FromJson differ only in where the record comes from; both end in Read, which passes the entries
 * through readEntry and keeps the good ones in list order. A bad entry costs only itself: it is
 * logged with its reason and the rest still load.
 */
#include "match/data/skin_data_so.hpp"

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
std::optional<Skin> readEntry(const engine::ContentRecord& entry, std::string& why) {
  std::optional<std::string> name = entry.findText("skinName");
  const std::optional<int> id = entry.findInteger("skinID");
  // The tests run in the order name, empty name, id, so an entry with several faults reports just
  // the first.
  if (!name || name->empty() || !id) {
    why = !name           ? entry.problem("skinName", "text")
          : name->empty() ? std::string("\"skinName\" is empty")
                          : entry.problem("skinID", "a whole number");
    return std::nullopt;
  }
  Skin skin{std::move(*name), *id, ""};
  skin.icon = entry.text("icon", skin.icon);
  return skin;
}

}  // namespace

void SkinDataSO::RegenID() {
  for (std::size_t i = 0; i < listSkin.size(); ++i) listSkin[i].skinID = static_cast<int>(i) + 1;
}

SkinDataSO SkinDataSO::Load(std::string_view path) {
  if (!engine::Resources::exists(path)) {
    engine::logError(fmt::format("data: no skin catalogue at \"{}\"", path));
    return {};
  }
  return Read(engine::ContentRecord::load(path));
}

SkinDataSO SkinDataSO::FromJson(const nlohmann::json& document, std::string_view source) {
  return Read(engine::ContentRecord(document, std::string(source)));
}

SkinDataSO SkinDataSO::Read(const engine::ContentRecord& document) {
  SkinDataSO catalogue;
  // The has test must come first, because at() throws on a missing key.
  if (!document.has("listSkin") || !document.json().at("listSkin").is_array()) {
    engine::logError(
        fmt::format("data: the skin catalogue \"{}\" has no \"listSkin\" list", document.source()));
    return catalogue;
  }
  for (const engine::ContentRecord& entry : document.list("listSkin")) {
    std::string why;
    std::optional<Skin> skin = readEntry(entry, why);
    // Only entries already kept are compared, so the first of two duplicates wins. Sharing either
    // the name or the id is enough: with "Base" as id 1 kept, "Red" as id 1 is dropped.
    if (skin && std::ranges::any_of(catalogue.listSkin, [&](const Skin& s) {
          return s.skinName == skin->skinName || s.skinID == skin->skinID;
        })) {
      // Built before the reset, since the text reads the skin that the reset destroys.
      why = fmt::format("\"{}\" or id {} is already taken", skin->skinName, skin->skinID);
      skin.reset();
    }
    if (!skin) {
      engine::logError(
          fmt::format("data: skin catalogue entry {} left out: {}", entry.source(), why));
      continue;
    }
    catalogue.listSkin.push_back(std::move(*skin));
  }
  return catalogue;
}

}  // namespace Battle
