#pragma once

#include <string>

#include "engine/ui/ui_graphic.hpp"
#include "engine/ui/ui_painter.hpp"

namespace engine {

// One line of text in its rectangle. It lets the pointer through by default, so a label on a
// button does not hide the button. Main thread.
class UiText : public UiGraphic {
 public:
  UiText() { catchesPointer = false; }

  std::string text;
  // Letter height in canvas units; scaled with the canvas.
  float fontSize = 36.0f;
  UiTextAlign align = UiTextAlign::Center;

  void paint(UiPainter& painter, const ScreenRect& screenRect) const override;
};

}  // namespace engine
