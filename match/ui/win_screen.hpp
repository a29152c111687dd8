#pragma once

#include <vector>

#include "match/flow/character_match_info.hpp"
#include "match/ui/screen_ui.hpp"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace Battle {

class WidgetBinder;

// The result screen of a campaign match, won or lost. Laid out by the layout data below.
// Next and Replay start the next match, Home goes back to the menu. Main thread.
class WinScreen : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/win_screen.json";

  engine::UiButton* nextLevelBtn = nullptr;
  engine::UiButton* homeBtn = nullptr;
  engine::UiButton* replayBtn = nullptr;
  engine::UiText* levelText = nullptr;

  // Names the screen WIN and wires its buttons.
  void Initialize(UIManager* uiManager) override;
  // The match that just ended, its ranking in score-board order: the level played and the
  // way on (Next after a win, Replay after a loss). The ranking's figures and the rewards
  // come with the result screen's own work.
  void InitializeCharts(const std::vector<CharacterMatchInfo>& players, bool isWin);
  void TakeWidgets(WidgetBinder& from);
};

}  // namespace Battle
