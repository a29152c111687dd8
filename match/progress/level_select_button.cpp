/*
 * Connects a campaign button to its panel, drawing from the stored progress and sending clicks
 * back to the panel.
 */
#include "match/progress/level_select_button.hpp"

#include "match/data/data_manager.hpp"
#include "match/progress/level_panel.hpp"

namespace Battle {

void LevelSelectButton::Initialize(LevelPanel* panel) {
  levelPanel = panel;
  WireClick();
}

void LevelSelectButton::UpdateButton(int shownLevel) {
  Draw(shownLevel, DataManager::currentLevel(), DataManager::levelSelect());
}

void LevelSelectButton::SelectLevel() {
  // `level` is what Draw last kept, so the click follows the page shown.
  if (levelPanel) levelPanel->OnSelectLevel(level);
  DrawSelected();
}

}  // namespace Battle
