// Which promoted games to show: the rotation of the single promoted game, the rows of tiles
// and the icons fetched ahead for them.
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/promo/promo_keys.hpp"
#include "sdk/core/promo/promo_list.hpp"

namespace rodove::sdk {
namespace {

// A shorter "next to promote" is no package.
constexpr std::size_t kMinWillLength = 5;
constexpr int kIconsAhead = 5;
constexpr int kIconSize = 100;

}  // namespace

std::optional<PromoGameOb> DUViviriv::getGamePromo() {
  if (gamePromoCurr) return gamePromoCurr;
  const std::optional<std::vector<PromoGameOb>> games = PromoList::stored();
  if (!games) return std::nullopt;
  const std::string clicks = PromoKeys::kGamePromoClick.get();
  const std::string will = PromoKeys::kGameWillPromo.get();
  auto skipped = [&](std::size_t i) { return PromoList::isClicked(clicks, (*games)[i].pkg); };

  std::optional<std::size_t> current;
  std::optional<std::size_t> fallback;
  for (std::size_t i = 0; i < games->size() && !current; ++i) {
    if (skipped(i)) continue;
    if (!fallback) fallback = i;
    if (will.size() < kMinWillLength || (*games)[i].pkg == will) current = i;
    if (!current || games->size() < 2) continue;
    // The next one not clicked, which may come round to this one again.
    for (std::size_t step = 1; step <= games->size(); ++step) {
      const std::size_t next = (i + step) % games->size();
      if (skipped(next)) continue;
      PromoKeys::kGameWillPromo.set((*games)[next].pkg);
      break;
    }
  }
  // The stored next game was clicked since: the first one not clicked stands in, and the
  // rotation stays where it was.
  if (!current) current = fallback;
  if (!current) return std::nullopt;
  gamePromoCurr = (*games)[*current];
  downLoadIconPromoGame(*games, gamePromoCurr->pkg);
  return gamePromoCurr;
}

std::optional<PromoGameOb> DUViviriv::nextGamePromo() {
  gamePromoCurr.reset();
  return getGamePromo();
}

std::optional<PromoGameOb> DUViviriv::getGameHasIcon() {
  const std::optional<std::vector<PromoGameOb>> games = PromoList::stored();
  if (!games) return std::nullopt;
  const std::string clicks = PromoKeys::kGamePromoClick.get();
  for (const PromoGameOb& game : *games) {
    if (!PromoList::isClicked(clicks, game.pkg) && PromoList::iconCached(game)) return game;
  }
  for (const PromoGameOb& game : *games) {
    if (PromoList::iconCached(game)) return game;
  }
  return std::nullopt;
}

std::vector<PromoGameOb> DUViviriv::getListGamePromo(int num) {
  const std::optional<std::vector<PromoGameOb>> games = PromoList::stored();
  if (!games || games->empty() || num <= 0) return {};
  const std::string clicks = PromoKeys::kGamePromoClick.get();
  const int count = static_cast<int>(games->size());
  int start = PromoKeys::kIdxPromoEd.get();
  if (start < 0 || start >= count) start = 0;

  std::vector<PromoGameOb> result;
  std::vector<PromoGameOb> clicked;
  int after = start;
  for (int step = 0; step < count && static_cast<int>(result.size()) < num; ++step) {
    const int index = (start + step) % count;
    const PromoGameOb& game = (*games)[static_cast<std::size_t>(index)];
    (PromoList::isClicked(clicks, game.pkg) ? clicked : result).push_back(game);
    after = index + 1;
  }
  PromoKeys::kIdxPromoEd.set(after);
  for (const PromoGameOb& game : clicked) {
    if (static_cast<int>(result.size()) >= num) break;
    result.push_back(game);
  }
  if (!result.empty()) downLoadIconPromoGame(*games, result.back().pkg);
  return result;
}

void DUViviriv::downLoadIconPromoGame(const std::vector<PromoGameOb>& listmemgames,
                                      const std::string& pkgstart) {
  if (listmemgames.empty()) return;
  std::size_t start = 0;
  for (std::size_t i = 0; i < listmemgames.size() && !pkgstart.empty(); ++i) {
    if (listmemgames[i].pkg == pkgstart) {
      start = i;
      break;
    }
  }
  for (int step = 0; step < kIconsAhead; ++step) {
    const PromoGameOb& game = listmemgames[(start + step) % listmemgames.size()];
    const std::string icon = game.getImg(0);
    if (icon.empty() || PromoList::iconCached(game)) continue;
    ImageLoader::loadImageTexture(icon, kIconSize, kIconSize, nullptr);
  }
}

}  // namespace rodove::sdk
