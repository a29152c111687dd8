#include "sdk/core/ui/base_popup.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "sdk/core/ui/popup_manager.hpp"
#include "sdk/core/ui/screen_manager.hpp"
#include "sdk/core/ui/stack_order.hpp"

namespace GamePlugins {
namespace {

using stack_order::Holds;

constexpr const char* kShowFinish = "OnShowFinish";
constexpr const char* kHideDone = "HideDone";
constexpr const char* kShowAfterOthers = "ShowAfterOthers";
// After a show clip, so its last frame is drawn before the callback.
constexpr float kAfterShowClip = 0.1f;

}  // namespace

void BasePopup::awake() {
  initOnce();
}

void BasePopup::onDestroy() {
  if (PopupManager* m = PopupManager::CheckInstance()) m->forget(this);
}

PopupManager* BasePopup::manager() const {
  return PopupManager::Instance();
}

void BasePopup::initOnce() {
  if (initialised_) return;
  initialised_ = true;
  if (!animation) animation = get<engine::ClipAnimation>();
  mTransform = &transform();
  mSortOrder = transform().siblingIndex();
  if (PopupManager* m = manager()) refStacks = &m->popupStacks;
  if (animation) {
    if (showAnimationClip) animation->addClip(*showAnimationClip);
    if (hideAnimationClip) animation->addClip(*hideAnimationClip);
  }
}

const engine::AnimationClip* BasePopup::clipOf(
    const std::optional<engine::AnimationClip>& clip) const {
  return animation && clip ? animation->clip(clip->name) : nullptr;
}

void BasePopup::Show(Callback showCb, Callback hideCb, bool overlay, bool isRenderCamera) {
  initOnce();
  engine::logDebug("mysdk: popup show " + gameObject().name());
  PopupManager* m = manager();
  if (!m || !refStacks) return;
  std::vector<BasePopup*>& stack = *refStacks;
  bool screenInControl = stack.empty();
  isRenderCamera ? m->ActiveCamera() : m->DisableCamera();
  if (isShowed) {
    // Moved first, so the backdrop goes under it where it ends.
    if (stack.size() >= 2 && stack.back() != this) {
      stack_order::MoveElementToTopStack(stack, mSortOrder);
    }
    Reshow();
    return;
  }
  // Shown again while its hide clip plays: the clip's end must not take it away.
  cancelInvoke(kHideDone);
  showCompletedCallback = std::move(showCb);
  hideCompletedCallback = std::move(hideCb);
  isShowed = true;
  float wait = 0.0f;
  if (!overlay) {
    // Every popup below goes at once; this one opens when the longest of their clips is over.
    while (!stack.empty()) {
      BasePopup* below = stack.back();
      stack.pop_back();
      if (below == this) continue;
      const float took = below->ForceHide();
      // The last one gone at once left the stack empty, which gave the screen control back.
      if (took == 0.0f && stack.empty()) screenInControl = true;
      wait += took;
    }
  }
  if (!Holds(stack, static_cast<BasePopup*>(this))) {
    std::erase(m->cachePopup, this);
    const int below = stack.empty() ? -1 : stack.back()->mSortOrder;
    stack.push_back(this);
    if (below >= 0) ChangeSortOrder(below + 1);
  }
  if (screenInControl) {
    if (ScreenManager* screens = ScreenManager::CheckInstance()) screens->showPopup();
  }
  if (wait > 0.0f) {
    // Not yet active, so the wait runs on the manager.
    m->invoke(kShowAfterOthers, wait, [self = handleAs<BasePopup>()] {
      if (self) self->showNow();
    });
  } else {
    showNow();
  }
}

void BasePopup::showNow() {
  gameObject().setActive(true);
  const engine::AnimationClip* clip = clipOf(showAnimationClip);
  if (clip) {
    animation->play(clip->name);
    invoke(kShowFinish, clip->length + kAfterShowClip, [this] { OnShowFinish(); });
  } else {
    OnShowFinish();
  }
  if (PopupManager* m = PopupManager::CheckInstance()) m->ChangeTransparentOrder(*this, true);
}

void BasePopup::OnShowFinish() {
  if (showCompletedCallback) showCompletedCallback();
}

void BasePopup::Reshow() {
  const engine::AnimationClip* clip = clipOf(showAnimationClip);
  if (clip) {
    animation->play(clip->name);
    invoke(kShowFinish, clip->length, [this] { OnShowFinish(); });
  } else {
    OnShowFinish();
  }
  if (PopupManager* m = PopupManager::CheckInstance()) m->ChangeTransparentOrder(*this, true);
}

void BasePopup::Hide(Callback cb, bool isRenderCamera) {
  engine::logDebug("mysdk: popup hide " + gameObject().name());
  hideCompletedCallback = std::move(cb);
  if (PopupManager* m = PopupManager::CheckInstance()) {
    isRenderCamera ? m->ActiveCamera() : m->DisableCamera();
  }
  if (!isShowed) return;
  isShowed = false;
  hideStep();
}

float BasePopup::ForceHide() {
  const engine::AnimationClip* clip = clipOf(hideAnimationClip);
  // One already leaving plays its clip on; one that goes at once takes no time.
  const float wait = clip && (!isShowed || !hidesAtOnce()) ? clip->length : 0.0f;
  Hide(nullptr, false);
  return wait;
}

void BasePopup::OnCloseClick() {
  Hide(nullptr, false);
}

bool BasePopup::hidesAtOnce() const {
  // A frozen clock would never end the clip.
  return !clipOf(hideAnimationClip) || engine::Time::timeScale() == 0.0f ||
         !gameObject().activeInHierarchy();
}

void BasePopup::hideStep() {
  if (PopupManager* m = PopupManager::CheckInstance()) m->ChangeTransparentOrder(*this, false);
  const engine::AnimationClip* clip = clipOf(hideAnimationClip);
  if (hidesAtOnce()) {
    if (clip) animation->play(clip->name);
    destroyStep();
    return;
  }
  animation->play(clip->name);
  invoke(kHideDone, clip->length, [this] { destroyStep(); });
}

void BasePopup::destroyStep() {
  PopupManager* m = PopupManager::CheckInstance();
  if (m) stack_order::RemoveFromStack(m->popupStacks, static_cast<BasePopup*>(this));
  if (isCache && m) {
    gameObject().setActive(false);
    if (Holds(m->cachePopup, static_cast<BasePopup*>(this))) {
      engine::logWarning("mysdk: popup Destroy" + gameObject().name() + ", cache follow err");
    } else {
      m->cachePopup.push_back(this);
    }
  } else {
    gameObject().scene().destroy(gameObject());
  }
  if (hideCompletedCallback) hideCompletedCallback();
  if (!m) return;
  m->ResetOrder();
  if (m->popupStacks.empty()) {
    if (ScreenManager* screens = ScreenManager::CheckInstance()) screens->hidePopup();
  }
}

void BasePopup::ChangeSortOrder(int newSortOrder) {
  if (newSortOrder == -1) return;
  transform().setSiblingIndex(newSortOrder);
  mSortOrder = newSortOrder;
}

}  // namespace GamePlugins
