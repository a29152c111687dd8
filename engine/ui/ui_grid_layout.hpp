#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.hpp"

namespace engine {

// Lays out the active children of its rectangle in a grid, row by row from the top-left:
// each child's rectangle gets the cell size and is pinned by its top-left corner to its cell.
// It lays out when it is enabled and when asked (rebuild); children added or shown later wait
// for the next rebuild. Main thread.
class UiGridLayout : public Component {
 public:
  // Canvas units.
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  // From the rectangle's top-left corner to the first cell.
  glm::vec2 padding{0.0f, 0.0f};
  // Cells per row; at least 1.
  int columns = 1;

  // Places every active child with a rectangle now.
  void rebuild();

 protected:
  void onEnable() override;
};

}  // namespace engine
