#pragma once

#include "match/ui/screen_ui.hpp"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace Battle {

class WidgetBinder;

// The result screen of a campaign match, won or lost. Laid out by the layout data below;
// what its buttons do is wired with the match flow they lead to. Main thread.
class WinScreen : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/win_screen.json";

  engine::UiButton* nextLevelBtn = nullptr;
  engine::UiButton* homeBtn = nullptr;
  engine::UiButton* replayBtn = nullptr;
  engine::UiText* levelText = nullptr;

  // Names the screen WIN.
  void Initialize(UIManager* uiManager) override;
  void TakeWidgets(WidgetBinder& from);
};

}  // namespace Battle
