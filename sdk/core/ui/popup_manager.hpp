#pragma once

#include <functional>
#include <vector>

#include "sdk/core/ui/stack_manager_base.hpp"
#include "sdk/core/ui/stack_order.hpp"

namespace engine {
class Camera;
}  // namespace engine

namespace GamePlugins {

class BasePopup;

// The SDK's popup stack: the popups under `parent` on its canvas, the stack of shown ones,
// the cache of hidden ones kept for reuse, and the dimming backdrop that stands just below
// the top popup. One per application, kept across scene loads ("Popup/PopupManager").
// Main thread.
class PopupManager : public StackManagerBase<PopupManager> {
 public:
  static constexpr const char* kResource = "Popup/PopupManager";

  // Off until a popup asks to be drawn through it.
  engine::Camera* camera = nullptr;
  engine::GameObject* transparent = nullptr;
  bool isCache = false;
  bool usingDefaultTransparent = true;
  engine::Transform* mTransparentTrans = nullptr;
  std::vector<BasePopup*> popupStacks;
  std::vector<BasePopup*> cachePopup;
  // The popups found under `parent` when the manager started.
  std::vector<BasePopup*> ExistPopup;

  const auto& cached() const { return cachePopup; }

  template <class T>
  bool CheckStack() const {
    return stack_order::TopIs<T>(popupStacks);
  }

  // Hides the top popup with `cb` (the backdrop alone when none is shown); true when popups
  // remain under it.
  bool SequenceHidePopup(std::function<void()> cb);
  void ActiveCamera();
  void DisableCamera();
  // The backdrop just below `top` and shown (when the default backdrop is used), or moved
  // down out of its way and hidden.
  void ChangeTransparentOrder(const BasePopup& top, bool active);
  // A popup going away is dropped from every list.
  void forget(const BasePopup* popup);

 protected:
  void start() override;
};

}  // namespace GamePlugins
