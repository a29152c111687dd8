// The more-games list of remote configuration ("cf_more_game_android"), applied once per id.
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/core/config/remote_json.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/json/json_decoder.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "sdk/core/sdk_manager_keys.hpp"

namespace rodove::sdk {
namespace {

// The id of the list last applied.
const PrefsKey<int> kMoreGameId{"my_more_game_id_mem", 0};

const MyJson::JsonValue& required(const MyJson::JsonMap& object, std::string_view name) {
  const MyJson::JsonValue* value = object.find(name);
  if (!value) {
    throw std::runtime_error("cf_more_game_android: \"" + std::string(name) + "\" is missing");
  }
  return *value;
}

MoreGameOb moreGame(const MyJson::JsonValue& element) {
  const MyJson::JsonMap& game = RemoteJson::toObject(element, "cf_more_game_android games");
  MoreGameOb entry;
  entry.gameName = RemoteJson::toText(required(game, "name"), "name");
  entry.icon = RemoteJson::toText(required(game, "icon"), "icon");
  entry.gameId = RemoteJson::toText(required(game, "gameId"), "gameId");
  entry.playAbleAds = RemoteJson::toText(required(game, "playAbleAds"), "playAbleAds");
  entry.isStatic = RemoteJson::toInt(required(game, "isStatic"), "isStatic");
  entry.linkStore = RemoteJson::toText(required(game, "linkStore"), "linkStore");
  return entry;
}

}  // namespace

void DUViviriv::parserMoregame() {
  const std::optional<std::string> text = RemoteJson::text("cf_more_game_android");
  if (!text) return;
  const MyJson::JsonValue decoded = MyJson::JsonDecoder::DecodeText(*text);
  if (!decoded.isMap()) throw std::runtime_error("cf_more_game_android: not a JSON object");
  const MyJson::JsonMap& list = decoded.asMap();
  const int idcf = RemoteJson::toInt(required(list, "id"), "id");
  const int idmem = kMoreGameId.get();
  engine::logDebug(fmt::format("mysdk: parserMoregame idcf={0}, idmem={1}", idcf, idmem));
  if (idcf <= idmem) return;
  SDKManager* manager = SDKManager::Instance();
  if (!manager) {
    // The id stays unapplied, so the list is taken once the start-up object exists.
    engine::logWarning("mysdk: parserMoregame finds no SDKManager; the list waits");
    return;
  }
  manager->listMoreGame.clear();
  if (const MyJson::JsonValue* button = list.find("btMore")) {
    sdk_manager_keys::kMoreGameButton.set(RemoteJson::toText(*button, "btMore"));
  }
  if (const MyJson::JsonValue* games = list.find("games")) {
    if (!games->isList()) throw std::runtime_error("cf_more_game_android: games is not a list");
    std::vector<MoreGameOb> entries;
    for (const MyJson::JsonValue& element : games->asList()) entries.push_back(moreGame(element));
    manager->listMoreGame = std::move(entries);
    manager->saveMoreGame();
    manager->downMoreGame();
  }
  // Without "games" the id is stored all the same: the next launch loads the stored list.
  kMoreGameId.set(idcf);
}

}  // namespace rodove::sdk
