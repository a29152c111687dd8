/*
 * Gives the shared paging its campaign side: the buttons, the last page from the stored progress,
 * and the check that a chosen level is unlocked before it is played.
 */
#include "match/progress/level_panel.hpp"

#include "engine/core/game_object.hpp"
#include "match/data/data_manager.hpp"
#include "match/progress/level_select_button.hpp"

namespace Battle {
namespace {

constexpr const char* kSection = "campaign";

}  // namespace

int LevelPanel::LastPageFor(int currentLevel, int buttons) {
  // Without buttons the answer is page 0, which avoids a division by zero.
  return buttons > 0 ? currentLevel / buttons : 0;
}

void LevelPanel::TakeWidgets(WidgetBinder& from) {
  LevelPanelBase::TakeWidgets(from, kSection);
}

void LevelPanel::Initialize() {
  for (LevelSelectButton* button : levelButtons) button->Initialize(this);
  InitializePages();
}

void LevelPanel::OnSelectLevel(int level) {
  if (level > DataManager::currentLevel()) return;
  // Stored before Play, which is told only the mode and not the level.
  DataManager::levelSelect(level);
  Play(GAMEMODE::CAMPAIGN);
}

int LevelPanel::LastPage() const {
  return LastPageFor(DataManager::currentLevel(), static_cast<int>(levelButtons.size()));
}

LevelButton& LevelPanel::ButtonAt(std::size_t index) {
  return *levelButtons[index];
}

LevelButton& LevelPanel::AddButton(engine::GameObject& object) {
  auto& button = object.add<LevelSelectButton>();
  levelButtons.push_back(&button);
  return button;
}

}  // namespace Battle
