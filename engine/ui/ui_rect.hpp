#pragma once

#include <cstdint>
#include <limits>

#include <glm/vec2.hpp>

#include "engine/core/component.hpp"
#include "engine/render/screen.hpp"

namespace engine {

class UiCanvas;

// A rectangle of a UI tree, laid out inside its parent's rectangle (or the canvas when the
// parent has none).
//
// The anchors are two points in fractions of the parent rectangle (0,0 its bottom-left, 1,1
// its top-right); the anchor box between them stretches with the parent. The rectangle's size
// is the anchor box's size plus `size`, and its pivot sits at the anchor box's point picked
// by `pivot`, moved by the offset. With both anchors on one point the size is just `size`.
//
// The offset is the transform's local x and y, so tweens that move transforms move UI too.
// The local scale of this object and its parents scales the rectangle about its pivot;
// rotation is ignored. Main thread.
class UiRect : public Component {
 public:
  glm::vec2 anchorLow{0.5f, 0.5f};
  glm::vec2 anchorHigh{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 size{100.0f, 100.0f};

  glm::vec2 offset() const;
  void setOffset(glm::vec2 offset);
  // Anchors on the parent's corners, no extra size, no offset: fills the parent.
  void fillParent();

  // The canvas this rectangle belongs to (on this object or above it), or null. Kept once
  // found, and found again after the scene's tree changes (see Scene::structureVersion).
  UiCanvas* canvas() const;

  // In canvas units, origin at the canvas's bottom-left corner.
  ScreenRect canvasRect() const;
  // In screen pixels (see Screen).
  ScreenRect screenRect() const;
  bool containsScreenPoint(glm::vec2 screenPoint) const;

  // The offset that would put this rectangle's pivot on a canvas point (for moving one
  // widget onto another's place).
  glm::vec2 offsetForCanvasPoint(glm::vec2 canvasPoint) const;

 private:
  // UiTree places a whole tree top-down, each rectangle inside its parent's placement.
  friend class UiTree;

  struct Placed {
    ScreenRect rect;
    glm::vec2 scale;  // of this object and every parent, to pass on to children
  };
  // The whole canvas (nothing when there is none): the rectangle of a canvas's own object and
  // of every object whose parent has no rectangle.
  static Placed canvasPlacement(const UiCanvas* canvas);
  static ScreenRect toScreen(const ScreenRect& canvasRect, float scaleFactor);
  static bool holds(ScreenRect screenRect, glm::vec2 screenPoint);
  Placed place() const;
  Placed parentPlacement() const;
  // Inside the parent's placement, for a rectangle not on a canvas's own object.
  Placed placeInside(const Placed& parent) const;
  void keepCanvas(UiCanvas* canvas, std::uint64_t structureVersion) const;

  mutable UiCanvas* canvas_ = nullptr;
  mutable std::uint64_t canvasVersion_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace engine
