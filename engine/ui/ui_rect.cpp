/*
 * Works out where a UI rectangle lies, first in canvas units and then in screen pixels. place()
 * climbs through parentPlacement() until it meets a canvas's own object or a parent without a
 * UiRect, starts there from the whole canvas, and applies placeInside() once per level on the way
 * back. Only the canvas lookup is cached, so a changed anchor, offset or scale shows in the next
 * query. UiTree uses the same placeInside() for its own top-down walk.
 */
#include "engine/ui/ui_rect.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_canvas.hpp"

namespace engine {

glm::vec2 UiRect::offset() const {
  const glm::vec3& p = transform().localPosition;
  return glm::vec2(p.x, p.y);
}

void UiRect::setOffset(glm::vec2 offset) {
  transform().localPosition.x = offset.x;
  transform().localPosition.y = offset.y;
}

void UiRect::fillParent() {
  anchorLow = glm::vec2(0.0f);
  anchorHigh = glm::vec2(1.0f);
  size = glm::vec2(0.0f);
  setOffset(glm::vec2(0.0f));
}

UiCanvas* UiRect::canvas() const {
  const std::uint64_t version = gameObject().scene().structureVersion();
  // The version starts at the largest 64-bit value, so the first call looks the canvas up. A null
  // result is kept too, until the tree changes.
  if (canvasVersion_ != version) keepCanvas(gameObject().getInParent<UiCanvas>(), version);
  return canvas_;
}

void UiRect::keepCanvas(UiCanvas* canvas, std::uint64_t structureVersion) const {
  canvas_ = canvas;
  canvasVersion_ = structureVersion;
}

UiRect::Placed UiRect::canvasPlacement(const UiCanvas* canvas) {
  const glm::vec2 canvasSize = canvas ? canvas->size() : glm::vec2(0.0f);
  return Placed{ScreenRect{0.0f, 0.0f, canvasSize.x, canvasSize.y}, glm::vec2(1.0f)};
}

UiRect::Placed UiRect::parentPlacement() const {
  const Transform* parent = transform().parent();
  // The canvas's own rectangle is the screen, whatever its UiRect says.
  if (gameObject().get<UiCanvas>() == nullptr && parent != nullptr) {
    if (const UiRect* parentRect = parent->gameObject().get<UiRect>()) return parentRect->place();
  }
  // Also reached when the direct parent has no UiRect: a rectangle further up is not consulted.
  return canvasPlacement(canvas());
}

UiRect::Placed UiRect::place() const {
  if (gameObject().get<UiCanvas>() != nullptr) return parentPlacement();
  return placeInside(parentPlacement());
}

// The parent's size already includes its scale, so only `size` and the offset are multiplied by
// parent.scale. In a 200x100 parent at the origin with scale 1, the default anchors, pivot and
// 100x100 size put the pivot at (100, 50) and the corner at (50, 0).
UiRect::Placed UiRect::placeInside(const Placed& parent) const {
  const glm::vec2 parentMin(parent.rect.x, parent.rect.y);
  const glm::vec2 parentSize(parent.rect.width, parent.rect.height);
  const glm::vec3& local = transform().localScale;
  const glm::vec2 ownScale(local.x, local.y);

  const glm::vec2 anchorSpan = (anchorHigh - anchorLow) * parentSize;
  glm::vec2 rectSize = anchorSpan + size * parent.scale;
  const glm::vec2 anchorPoint = anchorLow + (anchorHigh - anchorLow) * pivot;
  const glm::vec2 pivotAt = parentMin + anchorPoint * parentSize + offset() * parent.scale;
  // Scaled after the pivot is placed, so the pivot stays put: an own scale of 2 in that example
  // gives 200x200 from (0, -50).
  rectSize *= ownScale;
  const glm::vec2 min = pivotAt - pivot * rectSize;
  return Placed{ScreenRect{min.x, min.y, rectSize.x, rectSize.y}, parent.scale * ownScale};
}

ScreenRect UiRect::canvasRect() const {
  return place().rect;
}

ScreenRect UiRect::toScreen(const ScreenRect& r, float scale) {
  return ScreenRect{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

ScreenRect UiRect::screenRect() const {
  const UiCanvas* c = canvas();
  return toScreen(canvasRect(), c ? c->scaleFactor() : 1.0f);
}

bool UiRect::containsScreenPoint(glm::vec2 p) const {
  return holds(screenRect(), p);
}

bool UiRect::holds(ScreenRect r, glm::vec2 p) {
  // A negative scale (a mirrored widget) flips the rectangle; test its normalised form.
  if (r.width < 0.0f) {
    // The corner moves before the sign is dropped: x 100 with width -40 becomes x 60 with width
    // 40.
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0.0f) {
    r.y += r.height;
    r.height = -r.height;
  }
  // All four edges count as inside, so two rectangles that touch both hold a point on their shared
  // edge.
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Solves placeInside()'s pivot equation for the offset, so both must use the same anchor point and
// parent scale.
glm::vec2 UiRect::offsetForCanvasPoint(glm::vec2 canvasPoint) const {
  const Placed parent = parentPlacement();
  const glm::vec2 parentMin(parent.rect.x, parent.rect.y);
  const glm::vec2 parentSize(parent.rect.width, parent.rect.height);
  const glm::vec2 anchorPoint = anchorLow + (anchorHigh - anchorLow) * pivot;
  const glm::vec2 reference = parentMin + anchorPoint * parentSize;
  // A parent scaled to zero on an axis would divide by zero; that axis is divided by 1 instead.
  const glm::vec2 scale(parent.scale.x != 0.0f ? parent.scale.x : 1.0f,
                        parent.scale.y != 0.0f ? parent.scale.y : 1.0f);
  return (canvasPoint - reference) / scale;
}

}  // namespace engine
