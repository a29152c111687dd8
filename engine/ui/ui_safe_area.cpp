#include "engine/ui/ui_safe_area.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

void UiSafeArea::apply() {
  UiRect* rect = get<UiRect>();
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  // A zero screen size would divide by zero below; the old anchors then stay.
  if (!rect || width <= 0.0f || height <= 0.0f) return;
  const ScreenRect safe = Screen::safeArea();
  // On a screen 2000 high, a safe area from y 100 with height 1800 gives anchors 0.05 and 0.95.
  rect->anchorLow = glm::vec2(safe.x / width, safe.y / height);
  rect->anchorHigh = glm::vec2((safe.x + safe.width) / width, (safe.y + safe.height) / height);
  rect->size = glm::vec2(0.0f);
  rect->setOffset(glm::vec2(0.0f));
}

}  // namespace engine
