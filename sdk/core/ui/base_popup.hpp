#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/clip_animation.hpp"
#include "engine/core/component.hpp"

namespace engine {
class Transform;
}

namespace GamePlugins {

class PopupManager;

// A modal popup of the SDK's popup stack (GamePlugins::PopupManager). Showing it hides the
// popups below unless it is an overlay, puts it on top with the highest sort order, plays its
// show clip and puts the dimming backdrop just below it; hiding plays the hide clip and takes
// it off the stack into the cache or away. The first popup takes control from the current
// screen and the last one gives it back. Main thread; delays are scheduled calls on the
// popup's own object.
class BasePopup : public engine::Component {
 public:
  using Callback = std::function<void()>;

  engine::ClipAnimation* animation = nullptr;
  std::optional<engine::AnimationClip> showAnimationClip;
  std::optional<engine::AnimationClip> hideAnimationClip;
  // Kept inactive in the manager's cache when hidden, instead of deleted.
  bool isCache = false;
  bool isShowed = false;
  // Its sibling index under the manager's parent: its drawing order.
  int mSortOrder = -1;
  engine::Transform* mTransform = nullptr;
  std::vector<BasePopup*>* refStacks = nullptr;
  Callback hideCompletedCallback;
  Callback showCompletedCallback;

  // `overlay` keeps the popups below shown; `isRenderCamera` renders with the popup camera.
  void Show(Callback showCb, Callback hideCb, bool overlay, bool isRenderCamera);
  void Hide(Callback cb, bool isRenderCamera);
  // Hides with no callback and the popup camera off.
  virtual void OnCloseClick();
  // The show clip again and the backdrop below it.
  void Reshow();
  int SortOrder() const { return mSortOrder; }
  // Sibling index and mSortOrder; -1 is ignored.
  void ChangeSortOrder(int newSortOrder);
  // Hides it now; returns how long it takes to leave: the hide clip's length, 0 when it
  // went at once (no clip, a frozen clock or an inactive object).
  float ForceHide();

 protected:
  void awake() override;
  void onDestroy() override;
  // After the show clip: the show callback.
  virtual void OnShowFinish();

 private:
  void initOnce();
  void showNow();
  void hideStep();
  bool hidesAtOnce() const;
  void destroyStep();
  const engine::AnimationClip* clipOf(const std::optional<engine::AnimationClip>& clip) const;
  PopupManager* manager() const;

  bool initialised_ = false;
};

}  // namespace GamePlugins
