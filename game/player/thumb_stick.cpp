/*
 * Runs a floating stick from pointer events and per-frame touch polling. A pointer going down
 * moves and shows the background and re-measures its limits; update then feeds that finger's
 * movement to Drag, which sets the handle and the direction until the release hides the stick
 * again.
 */
#include "game/player/thumb_stick.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"

namespace Battle {
namespace {

constexpr float kMinLength = 0.00001f;

glm::vec2 centreOf(const engine::UiRect& rect) {
  const engine::ScreenRect r = rect.screenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

float ThumbStick::HalfWidth() const {
  return backGround ? backGround->screenRect().width * 0.5f : 0.0f;
}

void ThumbStick::MoveTo(engine::UiRect& rect, glm::vec2 screenPosition) {
  const engine::UiCanvas* canvas = rect.canvas();
  // Screen pixels per canvas unit; offsets are in canvas units, so with a scale of 2 a move of 100
  // pixels becomes a shift of 50.
  const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
  // The rectangle's pivot goes to the point; the stick's parts are centred on theirs.
  const engine::ScreenRect r = rect.screenRect();
  const glm::vec2 pivotNow(r.x + r.width * rect.pivot.x, r.y + r.height * rect.pivot.y);
  const glm::vec2 shift = (screenPosition - centreOf(rect)) / scale;
  rect.setOffset(rect.offsetForCanvasPoint(pivotNow / scale + shift));
}

void ThumbStick::MeasureBackground() {
  if (!backGround) return;
  centre = centreOf(*backGround);
  minX = centre.x - HalfWidth();
  maxX = centre.x + HalfWidth();
}

void ThumbStick::start() {
  MeasureBackground();
  PlaceHandle(centre);
  direction = glm::vec2(0.0f);
  if (backGround) backGround->gameObject().setActive(false);
}

void ThumbStick::pointerDown(const engine::UiPointer& pointer) {
  pointerID = pointer.id;
  if (!backGround) return;
  MoveTo(*backGround, pointer.position);
  // Measured again after the move, since Drag clamps against these limits.
  MeasureBackground();
  PlaceHandle(centre);
  backGround->gameObject().setActive(true);
}

void ThumbStick::pointerUp(const engine::UiPointer& pointer) {
  // A second finger going down takes the stick over, and the first one's lift is then ignored.
  if (pointer.id == pointerID) Release();
}

void ThumbStick::Release() {
  pointerID = kNoPointer;
  PlaceHandle(centre);
  direction = glm::vec2(0.0f);
  if (backGround) backGround->gameObject().setActive(false);
}

void ThumbStick::update() {
  if (pointerID == kNoPointer) return;
  const engine::Touch* touch = engine::Input::touch(pointerID);
  if (!touch) return;
  // A finger held still leaves the last direction standing.
  if (touch->delta != glm::vec2(0.0f)) Drag(touch->position);
}

void ThumbStick::Drag(glm::vec2 screenPosition) {
  const glm::vec2 at(std::clamp(screenPosition.x, minX, maxX), centre.y);
  PlaceHandle(at);
  direction = at - centre;
  const float half = HalfWidth();
  // With a background 200 wide, half is 100: a push of 8 pixels gives 0.08 and reads zero, one of
  // 30 gives 0.3 and passes. The test for half also prevents a division by zero.
  if (half <= 0.0f || std::fabs(direction.x) / half <= deadZone) {
    direction = glm::vec2(0.0f);
    PlaceHandle(centre);
    return;
  }
  const float length = glm::length(direction);
  direction = length > kMinLength ? direction / length : glm::vec2(0.0f);
}

void ThumbStick::PlaceHandle(glm::vec2 screenPosition) {
  if (handle) MoveTo(*handle, screenPosition);
}

}  // namespace Battle
