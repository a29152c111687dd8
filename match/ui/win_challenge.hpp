#pragma once

#include <vector>

#include "match/ui/screen_ui.hpp"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace Battle {

class UiFigure;
class WidgetBinder;

// The result screen of a boss match: the player's fighter in its skin, cheering or crying,
// the reward of a win, and the home buttons. Laid out by the layout data below. Main thread.
class WinChallenge : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/win_challenge.json";
  static constexpr const char* kSkeleton = "skeletons/humanoid.json";
  // Beating a boss level again pays this much per level; beating the newest one unlocked
  // pays ten times as much and unlocks the next.
  static constexpr int kAgainCoinsPerLevel = 500;
  static constexpr int kFirstCoinsPerLevel = 5000;

  UiFigure* skeletonAnimation = nullptr;
  engine::UiText* coinEarnTxt = nullptr;
  std::vector<engine::UiButton*> homeBtn;
  // Shown after a win or a loss.
  engine::UiText* titleText = nullptr;

  // Names the screen WINBOSS and wires its home buttons.
  void Initialize(UIManager* uiManager) override;
  // Once per opening, by the game manager, for the boss level just played
  // (DataManager::currentBossLevelSelect): the figure in the current skin; a win pays and
  // may unlock the next boss level, a loss pays nothing.
  void SetStatusChallenge(bool isWin);
  // Every child of "HomeButtons" is a home button.
  void TakeWidgets(WidgetBinder& from);
};

}  // namespace Battle
