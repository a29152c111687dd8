/*
 * Each entry ignores its arguments and keeps no state, so the calls may come in any order.
 */
#include "sdk/ads/placement/ad_canvas_helper.hpp"

void AdCanvasHelper::InitClick(bool /*isClick*/, float /*lenghtRay*/,
                               const std::string& /*nameUiIgnore*/) {}

void AdCanvasHelper::OnChangeCamera(engine::Camera* /*newCamera*/) {}

// The result is null for every size and position, so a caller must test it before use.
BaseAdCanvasObject* AdCanvasHelper::GenAd(AdCanvasSize /*type*/, const glm::vec3& /*pos*/,
                                          bool /*isDisableObj*/, const glm::vec3& /*forward*/,
                                          engine::Transform* /*_target*/, int /*stateLookat*/,
                                          bool /*isFloowY*/) {
  return nullptr;
}

void AdCanvasHelper::FreeAll() {}
