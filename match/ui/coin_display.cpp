#include "match/ui/coin_display.hpp"

#include <cmath>

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"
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
// Over the screens' canvas, under the popups'.
constexpr int kSparkleLayer = 1;

// A small gold sparkle, in reference pixels (scaled with the canvas when played).
engine::ParticleSettings sparkle() {
  engine::ParticleSettings s;
  s.onScreen = true;
  s.layer = kSparkleLayer;
  s.burstCount = 8;
  s.duration = 0.1f;
  s.lifetimeMin = 0.3f;
  s.lifetimeMax = 0.5f;
  s.speedMin = 120.0f;
  s.speedMax = 260.0f;
  s.drag = 3.0f;
  s.sizeStart = 14.0f;
  s.sizeEnd = 2.0f;
  s.colorStart = engine::Color::hex(0xFFE9A8);
  s.colorEnd = engine::Color{1.0f, 0.76f, 0.3f, 0.0f};
  s.shape = engine::ParticleShape::Circle;
  return s;
}

}  // namespace

void CoinDisplay::Initialize() {
  if (!coinText) engine::logError("ui: the coin counter has no text");
  if (coinToken_ == 0) {
    coinToken_ = DataManager::OnAddCoin.subscribe(
        [this](int from, int to, float delay) { SetCoinText(from, to, delay); });
  }
  ShowAmount(DataManager::coin());
}

void CoinDisplay::TakeWidgets(WidgetBinder& from) {
  coinText = &from.Widget<engine::UiText>("CoinText");
  // On the counter's coin, where the burst's coins land. ("CoinTarget" is only the flight's
  // end in transform terms; its own rectangle is not on the coin.)
  engine::GameObject& target = from.Object("Icon");
  target_ = target.get<engine::UiRect>();
  coinFX =
      &gameObject().scene().create("CoinFX", &target.transform()).add<engine::ParticleEmitter>();
  coinFX->settings = sparkle();
}

void CoinDisplay::SetCoinText(int startValue, int endValue, float /*delayTime*/) {
  // One count at a time: a change that comes while another is waiting or counting takes over
  // from the amount on show, so the counter never falls back to an older start and counts up
  // again.
  const std::int64_t from = count_.isAlive() ? shown_ : startValue;
  count_.kill();
  // The change is raised before the store applies it, and the store may clamp it (at 0), so
  // the count heads for the balance as stored once it runs, not for start plus change.
  count_ = engine::tween::floatTo(*this, 0.0f, 1.0f, kCountTime, [this, from](float share) {
             const std::int64_t stored = DataManager::coin();
             ShowAmount(from + std::llround(static_cast<double>(stored - from) * share));
           }).setDelay(kCountWait);
  if (startValue >= endValue) return;
  if (CoinFx* burst = CoinFx::TryInstance()) {
    burst->PlayFx([this] { PlayCoinFx(); });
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

void CoinDisplay::PlayCoinFx() {
  if (!coinFX) return;
  if (target_) {
    // The sparkle is drawn in screen pixels: put it on the coin wherever the canvas placed it,
    // and size it as the canvas is scaled.
    const engine::ScreenRect at = target_->screenRect();
    coinFX->gameObject().setPosition({at.x + at.width * 0.5f, at.y + at.height * 0.5f, 0.0f});
    const engine::UiCanvas* canvas = target_->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const engine::ParticleSettings base = sparkle();
    coinFX->settings.speedMin = base.speedMin * scale;
    coinFX->settings.speedMax = base.speedMax * scale;
    coinFX->settings.sizeStart = base.sizeStart * scale;
    coinFX->settings.sizeEnd = base.sizeEnd * scale;
  }
  coinFX->play();
}

void CoinDisplay::ShowAmount(std::int64_t money) {
  shown_ = money;
  if (coinText) coinText->text = ConvertMoneyToString(money);
}

}  // namespace Battle
