#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "engine/render/screen.hpp"

namespace rodove::sdk {

// Ends its canvas rectangle at the bottom of the screen's notch (the top of the safe area),
// once, when its object is first active; and reads the height of Android's navigation bar.
// Main thread.
class CanvasPropertyOverrider : public engine::Component {
 public:
  bool isSafeCanvas = true;
  // Pixels; 0 until GetNavigationBarHeight has read it.
  static int navigationBarHeight;

  // The top anchor becomes the safe area's top over the screen's height (anchorMax = (1, that)).
  void UpdateCanvasProperty();
  // Asks the activity's resources for "navigation_bar_height" ("dimen", "android") and keeps
  // its pixel size when it is at least 1; a failing call is logged and changes nothing.
  static void GetNavigationBarHeight();
  // Runs `action` on Android's UI thread through the activity's "runOnUiThread"; it must be
  // safe to run there. A failing call is logged and the action does not run.
  static void RunOnAndroidUiThread(std::function<void()> action);
  // (0, 0, 0, navigationBarHeight).
  static engine::ScreenRect offset();

 protected:
  void awake() override;
};

}  // namespace rodove::sdk
