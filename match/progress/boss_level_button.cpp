/*
 * Ties a level button to the boss panel, which supplies the unlock limit and plays the chosen
 * level.
 */
#include "match/progress/boss_level_button.hpp"

#include "match/data/data_manager.hpp"
#include "match/progress/boss_level_panel.hpp"

namespace Battle {

void BossLevelButton::Initialize(BossLevelPanel* panel) {
  levelPanel = panel;
  WireClick();
}

void BossLevelButton::UpdateButton(int shownLevel) {
  Draw(shownLevel, BossLevelPanel::HighestUnlocked(), DataManager::currentBossLevelSelect());
}

void BossLevelButton::SelectLevel() {
  // A locked level returns before the panel is told, so the stored selection stays unchanged.
  if (level > BossLevelPanel::HighestUnlocked()) return;
  if (levelPanel) levelPanel->OnSelectLevel(level);
  DrawSelected();
}

}  // namespace Battle
