#include "sdk/core/ui/popup_manager.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "sdk/core/ui/base_popup.hpp"

namespace GamePlugins {
namespace {

// With fewer children the backdrop has nowhere to go below a hidden popup.
constexpr std::size_t kChildrenToMoveBackdrop = 3;

}  // namespace

void PopupManager::start() {
  if (transparent) mTransparentTrans = &transparent->transform();
  if (camera) {
    camera->gameObject().setActive(false);
    if (const engine::Camera* main = engine::Camera::main()) camera->size = main->size;
  }
  ExistPopup.clear();
  if (!parent) return;
  for (engine::Transform* child : parent->children()) {
    if (BasePopup* popup = child->gameObject().get<BasePopup>()) ExistPopup.push_back(popup);
  }
}

bool PopupManager::SequenceHidePopup(std::function<void()> cb) {
  if (popupStacks.empty()) {
    if (transparent) transparent->setActive(false);
    return false;
  }
  const bool more = popupStacks.size() > 1;
  popupStacks.back()->Hide(std::move(cb), false);
  return more;
}

void PopupManager::ActiveCamera() {
  if (camera) camera->gameObject().setActive(true);
}

void PopupManager::DisableCamera() {
  if (camera) camera->gameObject().setActive(false);
}

void PopupManager::ChangeTransparentOrder(const BasePopup& top, bool active) {
  if (!mTransparentTrans && transparent) mTransparentTrans = &transparent->transform();
  if (!mTransparentTrans || mTransparentTrans->parent() != top.transform().parent()) {
    if (transparent) transparent->setActive(active && usingDefaultTransparent);
    return;
  }
  const int topIndex = top.transform().siblingIndex();
  const int backdropIndex = mTransparentTrans->siblingIndex();
  if (active) {
    // Taken out from above the popup, the backdrop lands on the popup's own place and pushes
    // it up; from below, one place under it. Never before the first child.
    const int under = backdropIndex > topIndex ? topIndex : topIndex - 1;
    mTransparentTrans->setSiblingIndex(std::max(0, under));
    transparent->setActive(usingDefaultTransparent);
  } else {
    if (parent && parent->children().size() >= kChildrenToMoveBackdrop) {
      mTransparentTrans->setSiblingIndex(std::max(0, topIndex - 2));
    }
    transparent->setActive(false);
  }
  // Moving the backdrop moved the popups after it: their orders follow their places.
  for (BasePopup* popup : popupStacks) popup->mSortOrder = popup->transform().siblingIndex();
}

void PopupManager::forget(const BasePopup* popup) {
  std::erase(popupStacks, popup);
  std::erase(cachePopup, popup);
  std::erase(ExistPopup, popup);
}

}  // namespace GamePlugins
