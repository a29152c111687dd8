#include "match/ui/coin_display.hpp"

#include <cmath>

#include "engine/anim/tweens.hpp"
#include "engine/core/log.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/common/coin_fx.hpp"
#include "match/data/data_manager.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {
namespace {

constexpr std::int64_t kThousand = 1000;
constexpr std::int64_t kMillion = 1000000;
constexpr std::int64_t kBillion = 1000000000;
// From here on the counter shows thousands.
constexpr std::int64_t kFirstInThousands = 100000;

}  // namespace

void CoinDisplay::Initialize() {
  if (!coinText) engine::logError("ui: the coin counter has no text");
  if (coinToken_ == 0) {
    coinToken_ = DataManager::OnAddCoin.subscribe(
        [this](int from, int to, float delay) { SetCoinText(from, to, delay); });
  }
  // Plain at first; the counting shortens large amounts.
  if (coinText) coinText->text = std::to_string(DataManager::coin());
}

void CoinDisplay::TakeWidgets(WidgetBinder& from) {
  coinText = &from.Widget<engine::UiText>("CoinText");
}

void CoinDisplay::SetCoinText(int startValue, int endValue, float /*delayTime*/) {
  // The change is raised before the store applies it, and the store may clamp it (at 0), so
  // the count heads for the balance as stored once it runs, not for start plus change.
  engine::tween::floatTo(*this, 0.0f, 1.0f, kCountTime, [this, startValue](float share) {
    const std::int64_t stored = DataManager::coin();
    ShowAmount(startValue + std::llround(static_cast<double>(stored - startValue) * share));
  }).setDelay(kCountWait);
  if (startValue >= endValue) return;
  if (CoinFx* burst = CoinFx::TryInstance()) {
    burst->PlayFx([this] {
      if (coinFX) coinFX->play();
    });
  }
}

std::string CoinDisplay::ConvertMoneyToString(std::int64_t money) {
  if (money > kBillion - 1) return std::to_string(money / kBillion) + "B";
  if (money > kMillion - 1) return std::to_string(money / kMillion) + "M";
  if (money >= kFirstInThousands) return std::to_string(money / kThousand) + "K";
  return std::to_string(money);
}

void CoinDisplay::onDestroy() {
  if (coinToken_ != 0) DataManager::OnAddCoin.unsubscribe(coinToken_);
  coinToken_ = 0;
}

void CoinDisplay::ShowAmount(std::int64_t money) {
  if (coinText) coinText->text = ConvertMoneyToString(money);
}

}  // namespace Battle
