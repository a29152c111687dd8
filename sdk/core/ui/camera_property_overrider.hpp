#pragma once

#include "engine/core/component.hpp"
#include "engine/render/screen.hpp"

namespace engine {
class Camera;
}

namespace rodove::sdk {

// Fits its camera's view to the part of the screen free of notches and rounded corners.
// Rectangles here are fractions of the screen (x, y from the bottom-left, width, height).
// Main thread.
class CameraPropertyOverrider : public engine::Component {
 public:
  bool isSafeAreaCamera = true;
  bool useFullSize = true;
  // Of the same object; looked up on first use when not set.
  engine::Camera* myCamera = nullptr;

  // The camera's own view rectangle (the whole screen without a camera).
  engine::ScreenRect RectSize();
  // The safe area laid over the base (the whole screen with useFullSize, else RectSize): a
  // base at (0.1, 0, 0.8, 1) on a safe area at (0.05, 0, 0.9, 1) gives (0.05 + 0.1 x 0.9, 0,
  // 0.9 x 0.8, 1) = (0.14, 0, 0.72, 1). A base of no width or height is refused (logged) and
  // given back as it is.
  engine::ScreenRect SafeSize();
  // The view becomes SafeSize with isSafeAreaCamera, else the whole screen with useFullSize,
  // else it stays. `offset` is not used.
  void UpdateCameraProperty(const engine::ScreenRect& offset);

 private:
  engine::Camera* camera();
};

}  // namespace rodove::sdk
