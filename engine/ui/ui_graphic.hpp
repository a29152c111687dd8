#pragma once

#include "engine/anim/colorable.hpp"
#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/render/screen.hpp"

namespace engine {

class UiPainter;

// Something a UI rectangle shows, in one colour that fades and colour tweens can drive. It
// also decides whether the rectangle takes the pointer: a rectangle with no graphic that
// catches it is passed through, so invisible zones carry a transparent image. Needs a UiRect
// on the same object. Main thread.
class UiGraphic : public Component, public Colorable {
 public:
  bool catchesPointer = true;

  Color color() const override { return color_; }
  void setColor(const Color& color) override { color_ = color; }

  // Draws into the rectangle's screen pixels. Called while the canvas draws; must not
  // create, destroy or (de)activate objects.
  virtual void paint(UiPainter& painter, const ScreenRect& screenRect) const = 0;

 private:
  Color color_ = Color::white();
};

}  // namespace engine
