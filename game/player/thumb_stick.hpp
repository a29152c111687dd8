#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.hpp"
#include "engine/ui/ui_pointer.hpp"

namespace engine {
class UiRect;
}

namespace Battle {

// A floating horizontal stick: the background jumps to where the finger goes down, the handle
// follows the finger along x within the background, and `direction` reads the push (zero in
// the dead zone, else of length 1). The game's screens use the static zones instead. Sits on
// the touch area (a rectangle with a graphic that catches the pointer). Positions are in
// screen pixels. Main thread.
class ThumbStick : public engine::Component, public engine::UiPointerHandler {
 public:
  static constexpr int kNoPointer = -99;

  engine::UiRect* backGround = nullptr;
  engine::UiRect* handle = nullptr;
  glm::vec2 direction{0.0f};
  glm::vec2 centre{0.0f};
  int pointerID = kNoPointer;
  // Share of half the background's width within which a push reads zero.
  float deadZone = 0.1f;
  float maxX = 0.0f;
  float minX = 0.0f;

  void pointerDown(const engine::UiPointer& pointer) override;
  void pointerUp(const engine::UiPointer& pointer) override;
  // The finger moved to `screenPosition`.
  void Drag(glm::vec2 screenPosition);

 protected:
  // The limits from where the background was laid out; the stick hidden and centred.
  void start() override;
  // Follows the finger that went down on the stick.
  void update() override;

 private:
  void MeasureBackground();
  void Release();
  void PlaceHandle(glm::vec2 screenPosition);
  static void MoveTo(engine::UiRect& rect, glm::vec2 screenPosition);
  float HalfWidth() const;
};

}  // namespace Battle
