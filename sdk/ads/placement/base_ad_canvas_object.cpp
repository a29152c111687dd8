#include "sdk/ads/placement/base_ad_canvas_object.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/ads/placement/billboard_surface.hpp"

namespace {

void show(BillboardSurface* surface, bool on) {
  if (surface) surface->shown = on;
}

BillboardSurface* parentSurface(const BillboardSurface* face) {
  if (!face) return nullptr;
  const engine::Transform* parent = face->transform().parent();
  return parent ? parent->gameObject().get<BillboardSurface>() : nullptr;
}

}  // namespace

bool BaseAdCanvasObject::isLoaded() const {
  return std::any_of(listAdInfo.begin(), listAdInfo.end(),
                     [](const auto& info) { return info->isAdLoaded; });
}

bool BaseAdCanvasObject::mapFaces() {
  if (!dicAds.empty() || listAdInfo.empty()) return false;
  for (const auto& info : listAdInfo) {
    if (info->mesh) dicAds[&info->mesh->gameObject()] = info.get();
  }
  return true;
}

void BaseAdCanvasObject::showByLoadState() {
  isAdLoaded = isLoaded();
  if (AdCanvasHelper::cf_adcanvas_alshow == 1 || isAdLoaded) {
    showAds();
  } else {
    hideAds();
  }
}

void BaseAdCanvasObject::showAds() {
  setStatusObj(disableObj);
  for (const auto& info : listAdInfo) {
    show(info->mesh, true);
    show(parentSurface(info->mesh), true);
    show(info->defaultMesh, AdCanvasHelper::usesMyDefault());
  }
}

void BaseAdCanvasObject::hideAds() {
  for (const auto& info : listAdInfo) {
    show(info->mesh, false);
    show(parentSurface(info->mesh), false);
    show(info->defaultMesh, false);
  }
  for (engine::GameObject* part : listObBoard) part->setActive(false);
}

void BaseAdCanvasObject::setStatusObj(bool isDisable) {
  for (engine::GameObject* part : listObBoard) part->setActive(!isDisable);
}

void BaseAdCanvasObject::setDefaultPicture(std::shared_ptr<const engine::Image> picture) {
  for (const auto& info : listAdInfo) {
    if (info->defaultMesh) info->defaultMesh->sprite = picture;
  }
}

void BaseAdCanvasObject::enableMesh() {
  yWillSet = 0.0f;
}

void BaseAdCanvasObject::setFollowY(bool isfl, float yTaget) {
  isFollowY = isfl;
  if (const engine::GameObject* followed = target.get()) {
    if (yTaget <= kTargetHeight) yTaget = followed->position().y;
  }
  yTagetOrigin = preYtaget = yTaget;
}

void BaseAdCanvasObject::onUpdate() {
  const engine::GameObject* followed = target.get();
  if (!followed) return;
  if (isFollowY) followTarget(*followed);
  if (stateLoockat > 0) {
    const glm::vec3 at = transform().position();
    const glm::vec3 towards{followed->position().x - at.x, 0.0f, followed->position().z - at.z};
    if (glm::length(towards) > 0.0f) {
      transform().setRotation(glm::quatLookAtLH(glm::normalize(towards), {0.0f, 1.0f, 0.0f}));
    }
    if (stateLoockat == 2) stateLoockat = 0;
  }
}

// At 7.5 units a second a jump of 3 is followed in 3 / 7.5 = 0.4 s; a bob of 0.9 stays under
// the 1 that starts a follow and never moves the billboard.
void BaseAdCanvasObject::followTarget(const engine::GameObject& followed) {
  const float height = followed.position().y;
  if (std::abs(height - yTagetOrigin) > kFollowFrom) {
    yWillSet += height - preYtaget;
    preYtaget = height;
  }
  if (std::abs(yWillSet) <= kFollowRest) return;
  const float most = kFollowSpeed * engine::Time::deltaTime();
  float move = std::clamp(yWillSet, -most, most);
  if (std::abs(yWillSet - move) <= kFollowRest) move = yWillSet;
  yWillSet -= move;
  transform().localPosition.y += move;
}

void BaseAdCanvasObject::onDestroy() {
  dicAds.clear();
}
