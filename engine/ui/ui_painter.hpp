#pragma once

#include <memory>
#include <span>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"
#include "engine/render/screen.hpp"

namespace engine {

class Image;

enum class UiTextAlign { Left, Center, Right };

// What UI graphics draw with, in screen pixels (see Screen). The UI service hands them one
// over the render backend; tests hand them a recorder. Main thread.
class UiPainter {
 public:
  virtual ~UiPainter() = default;
  virtual void fillRect(const ScreenRect& rect, Color color) = 0;
  // A convex polygon, corners in order.
  virtual void fillPolygon(std::span<const glm::vec2> corners, Color color) = 0;
  // One line of text, vertically centred in `box` and aligned horizontally inside it.
  virtual void drawText(std::string_view text, const ScreenRect& box, float pixelHeight,
                        UiTextAlign align, Color color) = 0;
  // The image stretched over `rect`, tinted by `color`; a painter that draws no pictures
  // fills the rectangle instead.
  virtual void drawImage(const std::shared_ptr<const Image>&, const ScreenRect& rect, Color color) {
    fillRect(rect, color);
  }
};

}  // namespace engine
