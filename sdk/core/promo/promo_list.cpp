#include "sdk/core/promo/promo_list.hpp"

#include <array>
#include <string>

#include "engine/core/log.hpp"
#include "sdk/core/cache/down_load_util.hpp"
#include "sdk/core/cache/file_handler.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/json/json_decoder.hpp"
#include "sdk/core/promo/promo_keys.hpp"

namespace rodove::sdk {
namespace {

// A shorter text cannot hold a list.
constexpr std::size_t kMinListLength = 11;

// The text of `name`, "" for the JSON null; nothing when it is missing or of another kind.
std::optional<std::string> textOf(const MyJson::JsonValue& entry, std::string_view name) {
  const MyJson::JsonValue* value = entry.find(name);
  if (!value) return std::nullopt;
  if (value->isNull()) return std::string();
  if (!value->isString()) return std::nullopt;
  return std::string(value->asString());
}

std::optional<PromoGameOb> gameOf(const MyJson::JsonValue& entry) {
  if (!entry.isMap()) return std::nullopt;
  const MyJson::JsonValue* pkg = entry.find("pkg");
  if (!pkg || !pkg->isString()) return std::nullopt;
  constexpr std::array<std::string_view, 5> kOthers = {"name", "appid", "icon", "link", "des"};
  std::array<std::string, 5> texts;
  for (std::size_t i = 0; i < kOthers.size(); ++i) {
    std::optional<std::string> text = textOf(entry, kOthers[i]);
    if (!text) return std::nullopt;
    texts[i] = std::move(*text);
  }
  PromoGameOb game;
  game.pkg = std::string(pkg->asString());
  game.name = texts[0];
  game.appid = texts[1];
  game.setImg(texts[2]);
  game.link = texts[3];
  game.des = texts[4];
  return game;
}

}  // namespace

std::optional<std::vector<PromoGameOb>> PromoList::stored() {
  const std::string text = PromoKeys::kGamePromo.get();
  if (text.size() < kMinListLength) return std::nullopt;
  const MyJson::JsonValue list = MyJson::JsonDecoder::DecodeText(text);
  const MyJson::JsonValue* games = list.isMap() ? list.find("games") : nullptr;
  if (!games || !games->isList()) return std::nullopt;
  std::vector<PromoGameOb> result;
  for (std::size_t i = 0; i < games->size(); ++i) {
    if (std::optional<PromoGameOb> game = gameOf((*games)[i])) {
      result.push_back(std::move(*game));
    } else {
      engine::logWarning("mysdk: promo game " + std::to_string(i) +
                         " left out: not an object with six texts and a package");
    }
  }
  return result;
}

bool PromoList::isClicked(std::string_view clicks, std::string_view pkg) {
  if (pkg.empty()) return false;
  std::size_t from = 0;
  while (from <= clicks.size()) {
    const std::size_t end = std::min(clicks.find(';', from), clicks.size());
    const std::string_view entry = clicks.substr(from, end - from);
    if (entry.substr(0, entry.find(',')) == pkg) return true;
    from = end + 1;
  }
  return false;
}

bool PromoList::iconCached(const PromoGameOb& game) {
  const std::string icon = game.getImg(0);
  if (icon.empty()) return false;
  return FileHandler::isExist(DownLoadUtil::pathCache() + "/" + ImageLoader::url2nameData(icon, 1));
}

}  // namespace rodove::sdk
