#pragma once

#include <vector>

#include "match/progress/level_panel_base.hpp"

namespace Battle {

class LevelSelectButton;

// The campaign's level select: pages of level buttons up to the page of the highest level
// reached; an unlocked level's button plays it. Main thread.
class LevelPanel : public LevelPanelBase {
 public:
  std::vector<LevelSelectButton*> levelButtons;

  // floor(currentLevel / buttons): level 23 with 10 a page gives page 2. At level 10 that
  // page shows 11 to 20, all still locked; so the panel has always been.
  static int LastPageFor(int currentLevel, int buttons);

  void TakeWidgets(WidgetBinder& from);
  // Every button's Initialize(this), the page buttons, the first page drawn.
  void Initialize();
  // A level up to the highest reached plays in the campaign; a locked one does nothing.
  void OnSelectLevel(int level);

 protected:
  int LastPage() const override;
  std::size_t ButtonCount() const override { return levelButtons.size(); }
  LevelButton& ButtonAt(std::size_t index) override;
  LevelButton& AddButton(engine::GameObject& object) override;
};

}  // namespace Battle
