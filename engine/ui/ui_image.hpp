#pragma once

#include <memory>

#include "engine/ui/ui_graphic.hpp"

namespace engine {

class Image;

// A filled rectangle in one colour, of which only a part may show: `fillAmount` (0..1) of
// it from the left (Horizontal), from the bottom (Vertical), or as a pie slice clockwise from
// twelve o'clock (Radial). Bars and timers use it. With a sprite, the sprite is drawn over
// the whole rectangle instead, tinted by the colour. Main thread.
class UiImage : public UiGraphic {
 public:
  enum class Fill { Whole, Horizontal, Vertical, Radial };

  Fill fill = Fill::Whole;
  float fillAmount = 1.0f;
  std::shared_ptr<const Image> sprite;

  // The rectangle takes the sprite's size in pixels as canvas units; nothing without a sprite
  // or a rectangle.
  void setNativeSize();

  void paint(UiPainter& painter, const ScreenRect& screenRect) const override;
};

}  // namespace engine
