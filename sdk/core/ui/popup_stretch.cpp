#include "sdk/core/ui/popup_stretch.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_rect.hpp"

namespace rodove::sdk {

void stretchOverParent(engine::GameObject& popup) {
  if (auto* rect = popup.get<engine::UiRect>()) rect->fillParent();
}

}  // namespace rodove::sdk
