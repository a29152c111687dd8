// A click on a promoted game, and the expiry of clicks: a clicked game is left out of the
// promotion for 24 hours.
#include <charconv>
#include <cstdint>
#include <string_view>

#include "sdk/core/analytics/apps_flyer_helper_script.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/promo/promo_keys.hpp"

namespace rodove::sdk {
namespace {

constexpr std::int64_t kClickExclusionMs = 86400000;
// A shorter link is none: the store page opens instead.
constexpr std::size_t kMinLinkLength = 11;

std::optional<std::int64_t> clickTime(std::string_view entry) {
  const std::size_t comma = entry.find(',');
  if (comma == std::string_view::npos || entry.find(',', comma + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view time = entry.substr(comma + 1);
  std::int64_t ms = 0;
  const auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), ms);
  if (ec != std::errc() || end != time.data() + time.size()) return std::nullopt;
  return ms;
}

}  // namespace

void DUViviriv::onClickPromoGame(const PromoGameOb& game) {
  PromoKeys::kGamePromoClick.set(PromoKeys::kGamePromoClick.get() + ";" + game.pkg + "," +
                                 std::to_string(GameHelper::CurrentTimeMilisReal()));
  logEvent("click_promo");
  AppsFlyerHelperScript::attributeAndOpenStore(game.appid, kCrossPromoCampaign,
                                               {{"af_promo_appid", AppConfig::appid}});
  if (!gamePromoCurr || game.name == gamePromoCurr->name) {
    gamePromoCurr.reset();
    getGamePromo();
  }
  GameHelper* helper = GameHelper::Instance();
  if (!helper) return;
  if (game.link.size() >= kMinLinkLength) {
    helper->gotoLink(game.link);
  } else {
    helper->gotoStore(game.pkg);
  }
}

void DUViviriv::checkOvertimePromoClick() {
  const std::string clicks = PromoKeys::kGamePromoClick.get();
  const std::int64_t now = GameHelper::CurrentTimeMilisReal();
  std::string kept;
  bool expired = false;
  std::size_t from = 0;
  while (from <= clicks.size()) {
    const std::size_t end = std::min(clicks.find(';', from), clicks.size());
    const std::string_view entry = std::string_view(clicks).substr(from, end - from);
    from = end + 1;
    const std::optional<std::int64_t> time = clickTime(entry);
    // An entry of another shape (the empty one before the leading ";" too) is dropped.
    if (!time) continue;
    if (now - *time > kClickExclusionMs) {
      expired = true;
      continue;
    }
    if (!kept.empty()) kept += ";";
    kept += entry;
  }
  if (expired) PromoKeys::kGamePromoClick.set(kept);
}

}  // namespace rodove::sdk
