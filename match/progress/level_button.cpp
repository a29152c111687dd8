/*
 * Colours a level button from the level it shows and passes its click to the subclass's
 * SelectLevel.
 */
#include "match/progress/level_button.hpp"

#include <string>

#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"

namespace Battle {

void LevelButton::Draw(int shownLevel, int highest, int selected) {
  level = shownLevel;
  if (levelText) levelText->text = std::to_string(level);
  // The highest level itself is open: with 5 reached, 5 is unlocked and 6 locked.
  if (bgButton) bgButton->setColor(level > highest ? lockBg : unlockBg);
  // Painted last, so it replaces either colour.
  if (level == selected) DrawSelected();
}

void LevelButton::DrawSelected() {
  if (bgButton) bgButton->setColor(selectBg);
}

void LevelButton::WireClick() {
  if (wired_ || !button) return;
  wired_ = true;
  button->clicked.subscribe([this] { SelectLevel(); });
}

}  // namespace Battle
