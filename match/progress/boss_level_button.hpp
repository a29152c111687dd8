#pragma once

#include "match/progress/level_button.hpp"

namespace Battle {

class BossLevelPanel;

// A boss level's button. Main thread.
class BossLevelButton : public LevelButton {
 public:
  BossLevelPanel* levelPanel = nullptr;

  void Initialize(BossLevelPanel* panel);
  // Against the highest boss level unlocked (of those that exist) and the one selected.
  void UpdateButton(int shownLevel) override;
  // An unlocked level plays and shows selected; a locked one does nothing.
  void SelectLevel() override;
};

}  // namespace Battle
