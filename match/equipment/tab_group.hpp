#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace Battle {

class Tab;
class TabButton;

// The equipment panel's tabs: one button per page, in the same order. Main thread.
class TabGroup : public engine::Component {
 public:
  std::vector<TabButton*> tabButtons;
  std::vector<Tab*> tabs;
  // The first button after Initialize; kept while the panel is closed.
  TabButton* tabSelected = nullptr;

  // Every button told its place, every page initialised, the first button selected.
  void Initialize();
  // Every button deselected and every page hidden, then the button's page shown.
  void OnTabSelect(TabButton& button);
  void SelectCurrentTab();
};

}  // namespace Battle
