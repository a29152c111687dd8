#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "sdk/ads/placement/ad_canvas_size.hpp"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class BaseAdCanvasObject;

// The game's one entry to in-world ad billboards. Each static entry does nothing while no
// helper object exists, which is the case until the billboard providers are built: levels
// keep their billboard points and simply get no boards. Main thread.
class AdCanvasHelper {
 public:
  // Click settings for the billboards: clicks on or off, ray length in scene units, the UI
  // object whose touches are not clicks.
  static void InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
  // The camera the billboards face and are clicked through.
  static void OnChangeCamera(engine::Camera* newCamera);
  // A billboard of that size at `pos`, or null when none is served.
  static BaseAdCanvasObject* GenAd(AdCanvasSize type, const glm::vec3& pos, bool isDisableObj,
                                   const glm::vec3& forward, engine::Transform* _target,
                                   int stateLookat, bool isFloowY);
  // Every billboard handed out goes back to its provider.
  static void FreeAll();
};
