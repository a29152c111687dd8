#pragma once

#include "match/progress/level_button.hpp"

namespace Battle {

class LevelPanel;

// A campaign level's button. Main thread.
class LevelSelectButton : public LevelButton {
 public:
  LevelPanel* levelPanel = nullptr;

  void Initialize(LevelPanel* panel);
  // Against the highest campaign level reached and the one selected to play.
  void UpdateButton(int shownLevel) override;
  // Asks the panel to play the level, then shows the button selected, a locked one too.
  void SelectLevel() override;
};

}  // namespace Battle
