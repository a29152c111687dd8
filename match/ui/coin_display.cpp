#include "match/ui/coin_display.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void CoinDisplay::Initialize() {
  if (!coinText) engine::logError("ui: the coin counter has no text");
}

}  // namespace Battle

namespace Battle {

void CoinDisplay::TakeWidgets(WidgetBinder& from) {
  coinText = &from.Widget<engine::UiText>("CoinText");
}

}  // namespace Battle
