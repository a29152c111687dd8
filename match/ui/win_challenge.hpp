#pragma once

#include <vector>

#include "match/ui/screen_ui.hpp"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace Battle {

class WidgetBinder;

// The result screen of a boss match. Laid out by the layout data below; its home buttons go
// back to the menu. Main thread.
class WinChallenge : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/win_challenge.json";

  engine::UiText* coinEarnTxt = nullptr;
  std::vector<engine::UiButton*> homeBtn;

  // Names the screen WINBOSS and wires its home buttons.
  void Initialize(UIManager* uiManager) override;
  // The boss match that just ended. The reward and the boss progress come with the result
  // screen's own work; for now the coin text stays hidden.
  void SetStatusChallenge(bool isWin);
  // Every child of "HomeButtons" is a home button.
  void TakeWidgets(WidgetBinder& from);
};

}  // namespace Battle
