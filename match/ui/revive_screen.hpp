#pragma once

#include "match/ui/screen_ui.hpp"

namespace Battle {

class WidgetBinder;

// The revive offer's screen. The game never shows it; it has nothing of its own beyond its
// name. Main thread.
class ReviveScreen : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/revive_screen.json";

  // Names the screen REVIVE.
  void Initialize(UIManager* uiManager) override;
  // The screen has no widgets of its own to take.
  void TakeWidgets(WidgetBinder& /*from*/) {}
};

}  // namespace Battle
