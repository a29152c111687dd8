#pragma once

#include <string>

#include "engine/ui/ui_graphic.hpp"
#include "engine/ui/ui_painter.hpp"
#include "engine/ui/ui_text_fit.hpp"

namespace engine {

// Text in its rectangle: one line, or with `wrap` as many as it takes to stay inside (see
// UiTextFit). It lets the pointer through by default, so a label on a button does not hide
// the button. Main thread.
class UiText : public UiGraphic {
 public:
  UiText() { catchesPointer = false; }

  std::string text;
  // The content's name for this text ("txt_play"), for a localisation layer above the engine to
  // find it by; empty for a text the code writes.
  std::string textKey;
  // Letter height in canvas units; scaled with the canvas.
  float fontSize = 36.0f;
  UiTextAlign align = UiTextAlign::Center;
  // Broken into lines at the rectangle's width and set smaller when they are still too big,
  // for texts whose length the layout cannot know; the lines stand centred as a block.
  bool wrap = false;

  // The lines as drawn now, in screen pixels: one line of `text` unless `wrap`.
  UiTextFit fitted() const;

  void paint(UiPainter& painter, const ScreenRect& screenRect) const override;

 private:
  UiTextFit fitIn(const ScreenRect& screenRect) const;
};

}  // namespace engine
