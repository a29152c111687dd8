/*
 * Keeps one page of the panel visible at a time. Initialize only remembers the first button;
 * SelectCurrentTab goes through that button's Select, which calls back into OnTabSelect to switch
 * the pages.
 */
#include "match/equipment/tab_group.hpp"

#include "match/equipment/tab.hpp"
#include "match/equipment/tab_button.hpp"

namespace Battle {

void TabGroup::Initialize() {
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    tabButtons[i]->Initialize(this, static_cast<int>(i));
  }
  for (Tab* tab : tabs) tab->Initialize();
  tabSelected = tabButtons.empty() ? nullptr : tabButtons.front();
}

void TabGroup::OnTabSelect(TabButton& button) {
  for (TabButton* other : tabButtons) other->Deselect();
  for (Tab* tab : tabs) tab->Deactive();
  tabSelected = &button;
  // The index pairs a button with its page. With two pages, index 2 shows none, though the others
  // are already hidden and the button is still remembered.
  if (button.index >= 0 && static_cast<std::size_t>(button.index) < tabs.size()) {
    tabs[static_cast<std::size_t>(button.index)]->Active();
  }
}

void TabGroup::SelectCurrentTab() {
  if (tabSelected) tabSelected->Select();
}

}  // namespace Battle
