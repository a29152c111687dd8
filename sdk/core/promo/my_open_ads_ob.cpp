#include "sdk/core/promo/my_open_ads_ob.hpp"

#include <string_view>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_text.hpp"

namespace rodove::sdk {

std::optional<MyOpenAdsOb> MyOpenAdsOb::fromString(const std::string& text) {
  MyOpenAdsOb ad;
  bool hasId = false;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t end = std::min(text.find(',', from), text.size());
    const std::string_view part = std::string_view(text).substr(from, end - from);
    from = end + 1;
    if (part.starts_with("id:")) {
      const auto id = parseInt32(part.substr(3));
      hasId = id.has_value();
      if (!id) break;
      ad.idOb = *id;
    } else if (part.starts_with("link:")) {
      ad.linkAds = part.substr(5);
    } else if (part.starts_with("gid:")) {
      ad.gameId = part.substr(4);
    }
  }
  if (!hasId) {
    engine::logWarning("mysdk: house ad dropped, it has no id that is a number: " + text);
    return std::nullopt;
  }
  return ad;
}

std::string MyOpenAdsOb::toString() const {
  std::string text = "id:" + std::to_string(idOb) + ",link:" + linkAds;
  if (!gameId.empty()) text += ",gid:" + gameId;
  return text;
}

}  // namespace rodove::sdk
