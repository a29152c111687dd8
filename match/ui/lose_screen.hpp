#pragma once

#include "match/ui/screen_ui.hpp"

namespace engine {
class UiButton;
}

namespace Battle {

class WidgetBinder;

// A lost match's screen with Replay and Home. The game never shows it (a lost campaign match
// shows the WIN screen); it stands in the scene with its buttons wired. Main thread.
class LoseScreen : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/lose_screen.json";

  engine::UiButton* replay = nullptr;
  engine::UiButton* homeBtn = nullptr;

  // Names the screen LOSE; Replay plays again, Home goes back to the menu.
  void Initialize(UIManager* uiManager) override;
  void TakeWidgets(WidgetBinder& from);
};

}  // namespace Battle
