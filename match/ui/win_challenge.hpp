#pragma once

#include <vector>

#include "match/ui/screen_ui.hpp"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace Battle {

class WidgetBinder;

// The result screen of a boss match. Laid out by the layout data below; what its buttons do
// is wired with the match flow they lead to. Main thread.
class WinChallenge : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/win_challenge.json";

  engine::UiText* coinEarnTxt = nullptr;
  std::vector<engine::UiButton*> homeBtn;

  // Names the screen WINBOSS.
  void Initialize(UIManager* uiManager) override;
  // Every child of "HomeButtons" is a home button.
  void TakeWidgets(WidgetBinder& from);
};

}  // namespace Battle
