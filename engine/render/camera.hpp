#pragma once

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/render/screen.hpp"

namespace engine {

// An orthographic camera looking down -z at the play plane. Its view is centred on the x and
// y of its object's world position; `size` is half the view's height in world units and the
// width follows the aspect of the part of the screen it is laid on (`viewport`). Rotation is
// ignored: the game's camera only moves, zooms and shakes. Main thread.
class Camera : public Component {
 public:
  // The object tag that marks the game's main camera when several are enabled.
  static constexpr const char* kMainTag = "MainCamera";

  Camera();
  ~Camera() override;

  // Half the view's height, world units.
  float size = 5.0f;
  // What the view shows where nothing is drawn.
  Color background = Color::hex(0x1E2430);
  // The part of the screen the view is laid on, in fractions of it (x and y from the
  // bottom-left corner). Drawing is not cut at its edges.
  ScreenRect viewport{0.0f, 0.0f, 1.0f, 1.0f};

  // Width over height of the screen.
  static float aspect();
  float halfWidth() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  glm::vec2 center() const;
  // Where the view's centre falls on the screen, in pixels.
  glm::vec2 viewportCenter() const;

  // Screen pixels have their origin at the bottom-left corner, y up (see Screen).
  glm::vec2 worldToScreen(glm::vec2 world) const;
  glm::vec2 screenToWorld(glm::vec2 screen) const;

  // The enabled camera of an active object tagged kMainTag, else the first enabled camera
  // (in creation order), else null.
  static Camera* main();
};

}  // namespace engine
