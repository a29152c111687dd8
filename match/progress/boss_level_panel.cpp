/*
 * Limits the boss level select by two things: the player's progress and the boss levels registered
 * as resources. The paging and the unlock limit each take the smaller of the two. A chosen level
 * is stored in DataManager and then played.
 */
#include "match/progress/boss_level_panel.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "match/data/data_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/progress/boss_level_button.hpp"

namespace Battle {
namespace {

constexpr const char* kSection = "boss";

}  // namespace

int BossLevelPanel::LastPageFor(int currentLevel, int buttons) {
  // Guards the division below; a panel without buttons has only page 0.
  if (buttons <= 0) return 0;
  const int offered = currentLevel < kCampaignLevelForMore
                          ? kBossLevelsEarly
                          : currentLevel / kCampaignLevelsPerBossLevel;
  return offered / buttons;
}

int BossLevelPanel::BossLevelsThatExist() {
  int count = 0;
  // Counting stops at the first gap: with bosses 1, 2 and 4 registered the result is 2.
  while (engine::Resources::exists(LevelController::LevelPath(GAMEMODE::BOSS, count + 1))) {
    ++count;
  }
  return count;
}

int BossLevelPanel::HighestUnlocked() {
  return std::min(DataManager::currentBossLevel(), BossLevelsThatExist());
}

void BossLevelPanel::TakeWidgets(WidgetBinder& from) {
  LevelPanelBase::TakeWidgets(from, kSection);
}

void BossLevelPanel::Initialize() {
  for (BossLevelButton* button : levelButtons) button->Initialize(this);
  InitializePages();
}

void BossLevelPanel::OnSelectLevel(int level) {
  // The selection is stored before the match starts, as Play is given only the mode.
  DataManager::currentBossLevelSelect(level);
  Play(GAMEMODE::BOSS);
}

int BossLevelPanel::LastPage() const {
  const int buttons = static_cast<int>(levelButtons.size());
  const int existing = BossLevelsThatExist();
  // Pages count from 0, hence the minus one: 10 levels at 5 a page give 9 / 5 = 1, where 10 / 5
  // would add an empty page 2.
  const int lastExisting = buttons > 0 && existing > 0 ? (existing - 1) / buttons : 0;
  return std::min(LastPageFor(DataManager::currentLevel(), buttons), lastExisting);
}

bool BossLevelPanel::Offers(int level) const {
  return level <= BossLevelsThatExist();
}

LevelButton& BossLevelPanel::ButtonAt(std::size_t index) {
  return *levelButtons[index];
}

LevelButton& BossLevelPanel::AddButton(engine::GameObject& object) {
  auto& button = object.add<BossLevelButton>();
  levelButtons.push_back(&button);
  return button;
}

}  // namespace Battle
