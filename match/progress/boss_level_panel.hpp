#pragma once

#include <vector>

#include "match/progress/level_panel_base.hpp"

namespace Battle {

class BossLevelButton;

// The boss mode's level select: its pages grow with the campaign, and only boss levels the
// level set holds are offered, so no button leads to a level that cannot load. Main thread.
class BossLevelPanel : public LevelPanelBase {
 public:
  // Below this campaign level two boss levels' worth of pages are offered; from it on one
  // more for every kCampaignLevelsPerBossLevel campaign levels.
  static constexpr int kCampaignLevelForMore = 10;
  static constexpr int kBossLevelsEarly = 2;
  static constexpr int kCampaignLevelsPerBossLevel = 5;

  std::vector<BossLevelButton*> levelButtons;

  // floor(n / buttons) with n = 2 below campaign level 10, else currentLevel / 5: campaign
  // level 23 with 5 a page gives floor(4 / 5) = 0, level 30 gives page 1.
  static int LastPageFor(int currentLevel, int buttons);
  // The boss levels 1..n the level set holds (counted up to the first one missing).
  static int BossLevelsThatExist();
  // The highest boss level unlocked, at most the last one that exists.
  static int HighestUnlocked();

  void TakeWidgets(WidgetBinder& from);
  void Initialize();
  // Plays that boss level.
  void OnSelectLevel(int level);

 protected:
  // No further than the page of the last boss level that exists.
  int LastPage() const override;
  bool Offers(int level) const override;
  std::size_t ButtonCount() const override { return levelButtons.size(); }
  LevelButton& ButtonAt(std::size_t index) override;
  LevelButton& AddButton(engine::GameObject& object) override;
};

}  // namespace Battle
