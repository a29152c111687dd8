#include "sdk/core/promo/more_game_ob.hpp"

#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_text.hpp"

namespace rodove::sdk {
namespace {

constexpr std::size_t kMinTextLength = 11;
constexpr std::size_t kMinParts = 5;

std::vector<std::string_view> splitOnComma(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t end = std::min(text.find(',', from), text.size());
    parts.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return parts;
}

}  // namespace

std::optional<MoreGameOb> MoreGameOb::fromString(const std::string& text) {
  if (text.size() < kMinTextLength) return std::nullopt;
  const std::vector<std::string_view> parts = splitOnComma(text);
  if (parts.size() < kMinParts) return std::nullopt;
  MoreGameOb game;
  for (std::string_view part : parts) {
    auto number = [&](std::string_view prefix, int& field) {
      const auto value = parseInt32(part.substr(prefix.size()));
      if (value) field = *value;
      return value.has_value();
    };
    bool readable = true;
    if (part.starts_with("name:")) {
      game.gameName = part.substr(5);
    } else if (part.starts_with("icon:")) {
      game.icon = part.substr(5);
    } else if (part.starts_with("gid:")) {
      game.gameId = part.substr(4);
    } else if (part.starts_with("play:")) {
      readable = number("play:", game.playOnClient);
    } else if (part.starts_with("stic:")) {
      readable = number("stic:", game.isStatic);
    } else if (part.starts_with("ads:")) {
      game.playAbleAds = part.substr(4);
    } else if (part.starts_with("link:")) {
      game.linkStore = part.substr(5);
    }
    if (!readable) {
      engine::logWarning("mysdk: more game entry dropped, its number is not one: " + text);
      return std::nullopt;
    }
  }
  return game;
}

std::string MoreGameOb::toString() const {
  std::string text = fmt::format("name:{0},icon:{1},gid:{2},play:{3},stic:{4},ads:{5}", gameName,
                                 icon, gameId, playOnClient, isStatic, playAbleAds);
  if (!linkStore.empty()) text += ",link:" + linkStore;
  return text;
}

}  // namespace rodove::sdk
