#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"

namespace engine {

enum class ShapeKind { Rectangle, Circle, Polygon };

// Draws a plain shape at its object: placed, turned and scaled by the object's transform.
class ShapeRenderer : public Drawable {
 public:
  ShapeKind kind = ShapeKind::Rectangle;
  // Rectangle: width and height. Circle: the diameter is size.x. In the space's units,
  // before the object's scale.
  glm::vec2 size{1.0f, 1.0f};
  // Polygon: the corners, relative to the object.
  std::vector<glm::vec2> points;
  Color color = Color::white();
  // 0 fills the shape; above 0 draws only an outline of that width.
  float outline = 0.0f;
  DrawSpace space = DrawSpace::World;
  int layer = 0;
  int order = 0;

  void draw(DrawList& list) override;

 private:
  std::vector<glm::vec2> corners_;  // a polygon's corners in the world, kept between frames
};

}  // namespace engine
