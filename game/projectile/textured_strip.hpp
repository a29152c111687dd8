#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/drawable.hpp"
#include "game/projectile/texture_material.hpp"

namespace Battle {

// A straight band from `start` to `end`, `width` across, painted with a material whose
// picture repeats and scrolls along the band: a laser's line, a scrolling decor strip.
// Main thread.
class TexturedStrip : public engine::Drawable {
 public:
  // World positions when set; otherwise offsets from the object's position, scaled by it.
  bool useWorldSpace = true;
  glm::vec2 start{0.0f};
  glm::vec2 end{1.0f, 0.0f};
  float width = 0.2f;
  // The material shared with other strips, and the one drawn (the shared one until someone
  // gives the strip its own).
  std::shared_ptr<const TextureMaterial> sharedMaterial = std::make_shared<TextureMaterial>();
  std::shared_ptr<const TextureMaterial> material = sharedMaterial;
  int layer = 0;
  int order = 0;

  void draw(engine::DrawList& list) override;
};

}  // namespace Battle
