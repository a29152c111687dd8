#include "sdk/ads/placement/ui_hits.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_graphic.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_tree.hpp"

std::vector<engine::GameObject*> uiHitsAt(const engine::Scene& scene, glm::vec2 screenPoint) {
  std::vector<engine::GameObject*> hits;
  for (engine::UiCanvas* canvas : engine::UiTree::canvasesInDrawOrder(scene)) {
    engine::UiTree::visitPlaced(*canvas, [&](engine::GameObject& object, const engine::UiRect&,
                                             const engine::ScreenRect& rect) {
      const auto* graphic = object.get<engine::UiGraphic>();
      if (!object.activeInHierarchy() || !graphic || !graphic->enabled() ||
          !graphic->catchesPointer) {
        return;
      }
      if (screenPoint.x >= rect.x && screenPoint.x <= rect.x + rect.width &&
          screenPoint.y >= rect.y && screenPoint.y <= rect.y + rect.height) {
        hits.push_back(&object);
      }
    });
  }
  // Drawn last is on top.
  std::reverse(hits.begin(), hits.end());
  return hits;
}
