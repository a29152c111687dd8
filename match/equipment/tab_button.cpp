/*
 * Turns a click on a tab's button into a page change in its group, and colours the button's
 * background to match.
 */
#include "match/equipment/tab_button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "match/equipment/tab_group.hpp"

namespace Battle {

void TabButton::Initialize(TabGroup* group, int buttonIndex) {
  tabGroup = group;
  index = buttonIndex;
  // A repeated Initialize updates the group and index but must not subscribe again, or one click
  // would select twice.
  if (wired_) return;
  wired_ = true;
  if (auto* button = gameObject().get<engine::UiButton>()) {
    button->clicked.subscribe([this] { Select(); });
  }
}

void TabButton::Select() {
  if (tabGroup) tabGroup->OnTabSelect(*this);
  // Has to come after OnTabSelect, which deselects every button in the group, this one included.
  if (bgImage) bgImage->setColor(select);
}

void TabButton::Deselect() {
  if (bgImage) bgImage->setColor(normal);
}

}  // namespace Battle
