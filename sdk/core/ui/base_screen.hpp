#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/clip_animation.hpp"
#include "engine/core/component.hpp"
#include "sdk/core/ui/screen_status.hpp"

namespace engine {
class Transform;
}

namespace GamePlugins {

class ScreenManager;

// A full screen of the SDK's screen stack (ScreenManager). Showing it hides the current
// screen to the background, puts it on top of the stack with the highest sort order, plays
// its show clip and then hands it control (onEnableControl) and calls the show callback.
// Hiding sends it to the background (inactive, still stacked); finishing takes it off the
// stack and caches or deletes it, and the screen below comes back. A subclass that overrides
// awake, onEnable or start must call the base step: the screen checks at its first frame that
// all three reached it. Main thread; delays are scheduled calls on the screen's own object.
class BaseScreen : public engine::Component {
 public:
  using Callback = std::function<void()>;

  engine::ClipAnimation* screenanimation = nullptr;
  std::optional<engine::AnimationClip> showAnimationClip;
  std::optional<engine::AnimationClip> hideAnimationClip;
  // Kept inactive in the manager's cache when finished, instead of deleted.
  bool isCache = false;
  ScreenStatus screenStatus = ScreenStatus::Background;
  // Foreground while the object is active, Background while it is not.
  ScreenStatus screenStatusInLifecycle = ScreenStatus::Background;
  // Shown by a call and not hidden since.
  bool isCallShow = false;
  // Its sibling index under the manager's parent: its drawing order.
  int mSortOrder = -1;
  engine::Transform* mTransform = nullptr;
  std::vector<BaseScreen*>* refStacks = nullptr;
  Callback hideCompletedCallback;
  Callback showCompletedCallback;
  bool isAniShow = false;
  bool isAniHide = false;
  // How many of awake, onEnable and start reached this base class.
  int flagCheckFollow = 0;

  void Show(bool isAni, Callback showCb, Callback hideCb);
  void Hide(Callback cb);
  // Hides it for good: off the stack, into the cache or deleted. `isAni` is kept for
  // callers; the hide clip plays as the show's did. A screen already finished (inactive, not
  // shown) is left as it is, so the cache never holds it twice.
  void Finish(bool isAni, Callback cb);
  void GotoForeground();
  int SortOrder() const { return mSortOrder; }
  // Sibling index and mSortOrder; -1 is ignored.
  void ChangeSortOrder(int newSortOrder);

  // The screen takes or loses the player's input (popups over it take it away).
  virtual void onEnableControl() {}
  virtual void onDisableControl() {}

 protected:
  void awake() override;
  void onEnable() override;
  void start() override;
  void onDisable() override;
  void onDestroy() override;
  // After the show clip: control, then the show callback.
  virtual void OnShowFinish();

 private:
  void initOnce();
  // Hide and Finish: to the background or away, once the hide clip is over.
  void leave(ScreenStatus status, Callback cb);
  void hideStep(bool isFinish);
  void goBackground();
  void destroyStep();
  void checkFlow();
  ScreenManager* manager() const;

  // Set by the first Show.
  bool initialised_ = false;
};

}  // namespace GamePlugins
