#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"

namespace engine {

class Image;

// Draws an image at its object, tinted by `color`: placed, turned and scaled by the object's
// transform. Nothing is drawn without an image. Main thread.
class SpriteRenderer : public Drawable {
 public:
  std::shared_ptr<const Image> sprite;
  // Width and height in world units, before the object's scale.
  glm::vec2 size{1.0f, 1.0f};
  Color color = Color::white();
  int layer = 0;
  int order = 0;

  void draw(DrawList& list) override;
};

}  // namespace engine
