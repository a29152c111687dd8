#include "sdk/core/ui/camera_property_overrider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"

namespace rodove::sdk {
namespace {

constexpr engine::ScreenRect kWholeScreen{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

engine::Camera* CameraPropertyOverrider::camera() {
  if (!myCamera) myCamera = get<engine::Camera>();
  return myCamera;
}

engine::ScreenRect CameraPropertyOverrider::RectSize() {
  engine::Camera* own = camera();
  return own ? own->viewport : kWholeScreen;
}

engine::ScreenRect CameraPropertyOverrider::SafeSize() {
  const engine::ScreenRect base = useFullSize ? kWholeScreen : RectSize();
  if (base.width <= 0.0f || base.height <= 0.0f) {
    engine::logWarning("mysdk: camera view of no size, the safe area is not laid over it");
    return base;
  }
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  const engine::ScreenRect safe = engine::Screen::safeArea();
  const float sx = safe.x / width;
  const float sy = safe.y / height;
  const float sw = safe.width / width;
  const float sh = safe.height / height;
  return {sx + base.x * sw, sy + base.y * sh, sw * base.width, sh * base.height};
}

void CameraPropertyOverrider::UpdateCameraProperty(const engine::ScreenRect&) {
  engine::Camera* own = camera();
  if (!own) return;
  if (isSafeAreaCamera) {
    own->viewport = SafeSize();
  } else if (useFullSize) {
    own->viewport = kWholeScreen;
  }
}

}  // namespace rodove::sdk
