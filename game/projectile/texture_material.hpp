#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"

namespace engine {
class Image;
}

namespace Battle {

// How a textured strip is painted: its picture repeats `mainTextureScale` times along the
// strip, shifted by `mainTextureOffset` (in picture widths, so +1 is one whole repeat).
// Renderers may share one; whoever animates a strip makes its own copy first.
struct TextureMaterial {
  // Null paints the strip in `color` with one darker band per repeat, so scrolling shows.
  std::shared_ptr<const engine::Image> mainTexture;
  engine::Color color = engine::Color::white();
  glm::vec2 mainTextureScale{1.0f, 1.0f};
  glm::vec2 mainTextureOffset{0.0f, 0.0f};
};

}  // namespace Battle
