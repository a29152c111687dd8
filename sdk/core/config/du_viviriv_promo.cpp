// The promotion list of remote configuration ("cf_game_promo_android"), stored as
// "cf_game_promo" for the cross-promotion to pick from.
#include <set>
#include <vector>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_text.hpp"
#include "sdk/core/config/remote_json.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/json/json_decoder.hpp"
#include "sdk/core/promo/promo_game_ob.hpp"
#include "sdk/core/promo/promo_keys.hpp"

namespace rodove::sdk {
namespace {

std::string requiredText(const MyJson::JsonMap& game, std::string_view name) {
  const MyJson::JsonValue* value = game.find(name);
  if (!value) {
    throw std::runtime_error("cf_game_promo_android: a game lacks \"" + std::string(name) + "\"");
  }
  return RemoteJson::toText(*value, name);
}

PromoGameOb promoGame(const MyJson::JsonValue& element) {
  const MyJson::JsonMap& game = RemoteJson::toObject(element, "cf_game_promo_android games");
  PromoGameOb promo;
  promo.name = requiredText(game, "name");
  promo.pkg = requiredText(game, "pkg");
  promo.appid = requiredText(game, "appid");
  promo.setImg(requiredText(game, "icon"));
  promo.link = requiredText(game, "link");
  promo.des = requiredText(game, "des");
  return promo;
}

// The packages of the stored list; none when it is empty or not a list of games.
std::set<std::string> storedPackages() {
  std::set<std::string> packages;
  const std::string text = PromoKeys::kGamePromo.get();
  if (text.empty()) return packages;
  const MyJson::JsonValue stored = MyJson::JsonDecoder::DecodeText(text);
  const MyJson::JsonValue* games = stored.find("games");
  if (!games || !games->isList()) return packages;
  for (const MyJson::JsonValue& game : games->asList()) {
    if (const MyJson::JsonValue* pkg = game.find("pkg"); pkg && pkg->isString()) {
      packages.emplace(pkg->asString());
    }
  }
  return packages;
}

// Without blanks, the members in this order. Values are JSON-escaped, so a quote or a
// backslash from the remote text stays inside its value (a plain value comes out as it is).
std::string listText(const std::vector<PromoGameOb>& games) {
  std::string text = R"({"games":[)";
  for (std::size_t i = 0; i < games.size(); ++i) {
    const PromoGameOb& game = games[i];
    if (i > 0) text += ",";
    text += R"({"name":)" + jsonQuote(game.name) + R"(,"pkg":)" + jsonQuote(game.pkg) +
            R"(,"appid":)" + jsonQuote(game.appid) + R"(,"icon":)" + jsonQuote(game.icons) +
            R"(,"link":)" + jsonQuote(game.link) + R"(,"des":)" + jsonQuote(game.des) + "}";
  }
  return text + "]}";
}

}  // namespace

void DUViviriv::parserPromo() {
  const std::optional<std::string> text = RemoteJson::text("cf_game_promo_android");
  if (!text) return;
  engine::logDebug("mysdk: cf_game_promo");
  const MyJson::JsonValue decoded = MyJson::JsonDecoder::DecodeText(*text);
  if (!decoded.isMap()) throw std::runtime_error("cf_game_promo_android: not a JSON object");
  const MyJson::JsonValue* verValue = decoded.find("ver");
  const int ver = verValue ? RemoteJson::toInt(*verValue, "ver") : 0;
  if (ver > PromoKeys::kVerGamePromo.get()) {
    gamePromoCurr.reset();
    PromoKeys::kVerGamePromo.set(ver);
    PromoKeys::kGamePromo.set("");
    PromoKeys::kGameWillPromo.set("");
  }
  const std::set<std::string> known = storedPackages();

  std::vector<PromoGameOb> games;
  if (const MyJson::JsonValue* list = decoded.find("games")) {
    if (!list->isList()) throw std::runtime_error("cf_game_promo_android: games is not a list");
    for (const MyJson::JsonValue& element : list->asList()) games.push_back(promoGame(element));
  }
  // Only a game that was not listed is a change; new details of a known game wait for the
  // next raise of "ver".
  const bool changed = std::any_of(games.begin(), games.end(), [&](const PromoGameOb& game) {
    return !known.contains(game.pkg);
  });
  if (!changed) return;
  PromoKeys::kGamePromo.set(listText(games));
  gamePromoCurr.reset();
  getGamePromo();
}

}  // namespace rodove::sdk
