#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "game/projectile/texture_material.hpp"

namespace Battle {

class TexturedStrip;

// Decor that scrolls its picture sideways (conveyor belts, flowing lava): each frame the
// offset moves by `speed` and the strip draws with it. It works on its own copy of the
// strip's material, so strips sharing one are not dragged along.
class TextureTiling : public engine::Component {
 public:
  // Picture widths per second.
  float speed = 0.0f;
  // The current offset.
  float x = 0.0f;
  // Its own copy of the material.
  std::shared_ptr<TextureMaterial> target;
  // The strip on its object.
  TexturedStrip* rendererTarget = nullptr;

 protected:
  // Takes the strip of its object and copies the strip's shared material (before its first
  // frame, so the strip may be added after it).
  void start() override;
  void update() override;
};

}  // namespace Battle
