#include "sdk/core/ui/base_screen.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "sdk/core/ui/screen_manager.hpp"
#include "sdk/core/ui/stack_order.hpp"

namespace GamePlugins {
namespace {

using stack_order::Holds;

// Scheduled calls on the screen's object, by name.
constexpr const char* kShowFinish = "OnShowFinish";
constexpr const char* kHideDone = "HideDone";
constexpr const char* kFlowCheck = "CheckFlow";
// After a show clip, so its last frame is drawn before the screen takes control.
constexpr float kAfterShowClip = 0.1f;
constexpr float kFlowCheckAfter = 0.5f;
// awake, onEnable and start each count one.
constexpr int kFollowSteps = 3;

}  // namespace

void BaseScreen::awake() {
  ++flagCheckFollow;
}

void BaseScreen::onEnable() {
  ++flagCheckFollow;
  screenStatusInLifecycle = ScreenStatus::Foreground;
}

void BaseScreen::start() {
  ++flagCheckFollow;
  checkFlow();
  if (ScreenManager* m = manager()) refStacks = &m->screenStacks;
  // Only a screen that no call has shown yet: one shown and hidden before its first frame
  // stays hidden.
  if (!initialised_) Show(false, nullptr, nullptr);
}

void BaseScreen::onDisable() {
  screenStatusInLifecycle = ScreenStatus::Background;
}

void BaseScreen::onDestroy() {
  if (ScreenManager* m = ScreenManager::CheckInstance()) m->forget(this);
}

void BaseScreen::checkFlow() {
  if (flagCheckFollow >= kFollowSteps) return;
  engine::logError("mysdk: Screen flow is incorrect in " + gameObject().name() +
                   ": an overridden awake, onEnable or start must call the BaseScreen one");
}

ScreenManager* BaseScreen::manager() const {
  return ScreenManager::Instance();
}

void BaseScreen::initOnce() {
  if (initialised_) return;
  initialised_ = true;
  if (!screenanimation) screenanimation = get<engine::ClipAnimation>();
  mTransform = &transform();
  mSortOrder = transform().siblingIndex();
  if (ScreenManager* m = manager()) refStacks = &m->screenStacks;
  if (screenanimation) {
    if (showAnimationClip) screenanimation->addClip(*showAnimationClip);
    if (hideAnimationClip) screenanimation->addClip(*hideAnimationClip);
  }
}

void BaseScreen::Show(bool isAni, Callback showCb, Callback hideCb) {
  initOnce();
  engine::logDebug("mysdk: Screen show " + gameObject().name());
  ScreenManager* m = manager();
  if (!m || !refStacks) return;
  isCallShow = true;
  isAniShow = isAni || isAniHide;
  // Shown again while its hide clip plays: the clip's end must not take it away.
  cancelInvoke(kHideDone);
  isAniHide = false;
  gameObject().setActive(true);
  screenStatus = ScreenStatus::Foreground;
  showCompletedCallback = std::move(showCb);
  hideCompletedCallback = std::move(hideCb);

  std::vector<BaseScreen*>& stack = *refStacks;
  // Shown again while in front, it must not hide itself.
  if (!stack.empty() && m->currentScreen && m->currentScreen != this) {
    m->currentScreen->Hide(nullptr);
  }
  m->currentScreen = this;
  const bool stacked = Holds(stack, static_cast<BaseScreen*>(this));
  if (stacked && stack.size() >= 2 && stack.back()->mSortOrder != mSortOrder) {
    stack_order::MoveElementToTopStack(stack, mSortOrder);
  } else if (!stacked) {
    std::erase(m->cacheScreen, this);
    const int below = stack.empty() ? -1 : stack.back()->mSortOrder;
    stack.push_back(this);
    if (below >= 0) ChangeSortOrder(below + 1);
  }

  const engine::AnimationClip* clip = screenanimation && showAnimationClip
                                          ? screenanimation->clip(showAnimationClip->name)
                                          : nullptr;
  if (isAniShow && clip) {
    screenanimation->play(clip->name);
    invoke(kShowFinish, clip->length + kAfterShowClip, [this] { OnShowFinish(); });
  } else {
    OnShowFinish();
  }
}

void BaseScreen::OnShowFinish() {
  onEnableControl();
  if (showCompletedCallback) showCompletedCallback();
  invoke(kFlowCheck, kFlowCheckAfter, [this] { checkFlow(); });
}

void BaseScreen::Hide(Callback cb) {
  engine::logDebug("mysdk: Screen hide " + gameObject().name());
  leave(ScreenStatus::Background, std::move(cb));
}

void BaseScreen::Finish(bool, Callback cb) {
  engine::logDebug("mysdk: Screen finish " + gameObject().name());
  leave(ScreenStatus::Destroy, std::move(cb));
}

void BaseScreen::leave(ScreenStatus status, Callback cb) {
  hideCompletedCallback = std::move(cb);
  screenStatus = status;
  onDisableControl();
  if (!isCallShow || !gameObject().activeInHierarchy()) return;
  isCallShow = false;
  hideStep(status == ScreenStatus::Destroy);
}

void BaseScreen::hideStep(bool isFinish) {
  isAniHide = false;
  const engine::AnimationClip* clip = screenanimation && hideAnimationClip
                                          ? screenanimation->clip(hideAnimationClip->name)
                                          : nullptr;
  auto done = [this, isFinish] { isFinish ? destroyStep() : goBackground(); };
  if (!isAniShow || !clip) {
    done();
    return;
  }
  screenanimation->play(clip->name);
  isAniHide = true;
  // A frozen clock would never end the clip.
  if (engine::Time::timeScale() == 0.0f) {
    done();
  } else {
    invoke(kHideDone, clip->length, done);
  }
}

void BaseScreen::goBackground() {
  gameObject().setActive(false);
  if (hideCompletedCallback) hideCompletedCallback();
  if (ScreenManager* m = ScreenManager::CheckInstance()) m->ResetOrder();
}

void BaseScreen::destroyStep() {
  ScreenManager* m = ScreenManager::CheckInstance();
  if (m) {
    stack_order::RemoveFromStack(m->screenStacks, static_cast<BaseScreen*>(this));
    if (m->currentScreen == this) {
      m->currentScreen = nullptr;
      if (!m->screenStacks.empty()) m->screenStacks.back()->Show(false, nullptr, nullptr);
    }
  }
  if (isCache && m) {
    gameObject().setActive(false);
    if (Holds(m->cacheScreen, static_cast<BaseScreen*>(this))) {
      engine::logWarning("mysdk: Screen Destroy" + gameObject().name() + ", cache follow err");
    } else {
      m->cacheScreen.push_back(this);
    }
  } else {
    gameObject().scene().destroy(gameObject());
  }
  if (m) m->ResetOrder();
}

void BaseScreen::GotoForeground() {
  const engine::AnimationClip* clip = screenanimation && showAnimationClip
                                          ? screenanimation->clip(showAnimationClip->name)
                                          : nullptr;
  if (!clip) {
    OnShowFinish();
    return;
  }
  screenanimation->play(clip->name);
  invoke(kShowFinish, clip->length, [this] { OnShowFinish(); });
}

void BaseScreen::ChangeSortOrder(int newSortOrder) {
  if (newSortOrder == -1) return;
  transform().setSiblingIndex(newSortOrder);
  mSortOrder = newSortOrder;
}

}  // namespace GamePlugins
