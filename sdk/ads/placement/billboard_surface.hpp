#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"

namespace engine {
class Image;
}

// One drawn face of a billboard: its picture, or a plain colour without one, centred on its
// object and scaled by it. A billboard stands facing the side-view camera whatever way its
// object is turned (the level turns them half round), so the turn is not drawn. Main thread.
class BillboardSurface : public engine::Drawable {
 public:
  // Behind the solids (0) and the fighters, in front of the far scenery (-26 and below).
  static constexpr int kLayer = -20;

  std::shared_ptr<const engine::Image> sprite;
  engine::Color color = engine::Color::white();
  // World units before the object's scale.
  glm::vec2 size{1.0f, 1.0f};
  int layer = kLayer;
  int order = 0;
  // Drawn only when on; a billboard's faces are switched by its load state.
  bool shown = true;
  // An ad face: drawn only once it has its picture, never as a plain box.
  bool needsSprite = false;

  // The face's box in the play plane: centre and size, world units.
  glm::vec2 worldCenter() const;
  glm::vec2 worldSize() const;
  bool holds(glm::vec2 worldPoint) const;

  void draw(engine::DrawList& list) override;
};
