#pragma once

#include "engine/ui/ui_graphic.hpp"

namespace engine {

// A filled rectangle in one colour, of which only a part may show: `fillAmount` (0..1) of
// it from the left (Horizontal), from the bottom (Vertical), or as a pie slice clockwise from
// twelve o'clock (Radial). Bars and timers use it. Main thread.
class UiImage : public UiGraphic {
 public:
  enum class Fill { Whole, Horizontal, Vertical, Radial };

  Fill fill = Fill::Whole;
  float fillAmount = 1.0f;

  void paint(UiPainter& painter, const ScreenRect& screenRect) const override;
};

}  // namespace engine
