/*
 * Turns a running index over the children into a row and column, and writes that cell's place into
 * the child's rectangle.
 */
#include "engine/ui/ui_grid_layout.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

void UiGridLayout::rebuild() {
  const int perRow = std::max(columns, 1);
  int index = 0;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf()) continue;
    auto* rect = object.get<UiRect>();
    if (!rect) continue;
    const int row = index / perRow;
    const int column = index % perRow;
    rect->anchorLow = rect->anchorHigh = {0.0f, 1.0f};
    rect->pivot = {0.0f, 1.0f};
    rect->size = cellSize;
    // Y grows upwards, so later rows subtract. With 100 by 100 cells, spacing 10, no padding and 3
    // columns, index 4 is row 1, column 1, at (110, -110).
    rect->setOffset({padding.x + static_cast<float>(column) * (cellSize.x + spacing.x),
                     -padding.y - static_cast<float>(row) * (cellSize.y + spacing.y)});
    // Reached only for placed children, so skipped ones leave no empty cell.
    ++index;
  }
}

void UiGridLayout::onEnable() {
  rebuild();
}

}  // namespace engine
