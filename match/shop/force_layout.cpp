/*
 * Makes the grids under a menu list place their tiles again whenever the object is enabled.
 */
#include "match/shop/force_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_grid_layout.hpp"

namespace Battle {

void ForceLayout::onEnable() {
  for (engine::UiGridLayout* grid : gameObject().getAllInChildren<engine::UiGridLayout>(true)) {
    // A grid that was disabled before this also ends up enabled.
    grid->setEnabled(false);
    grid->setEnabled(true);
  }
  if (auto* own = gameObject().get<engine::UiGridLayout>()) own->rebuild();
}

}  // namespace Battle
