#pragma once

#include "engine/core/color.hpp"

namespace engine {

// Something drawn in one colour that fades and colour tweens can drive: renderers, UI images
// and texts implement it. Implementers are components, so a tween can die with them.
class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color color() const = 0;
  virtual void setColor(const Color& color) = 0;
};

}  // namespace engine
