#pragma once

#include "engine/core/component.hpp"

namespace engine {
class UiButton;
}

namespace Battle {

class PreviewCharacter;
class TabGroup;
class WidgetBinder;

// The equipment panel of the menu: the player's fighter previewed in its skin and three tabs
// (stat upgrades, weapons, runes). A plain panel over the menu, opened by the menu's
// equipment button and closed by its back button. The banner is hidden while it is open.
// Main thread.
class EquipmentScreen : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/equipment_screen.json";
  // The preview takes the equipped skin this long after the first opening.
  static constexpr float kFirstSkinDelay = 0.1f;

  TabGroup* tabGroup = nullptr;
  engine::UiButton* backBtn = nullptr;
  PreviewCharacter* previewCharacter = nullptr;
  // False until the panel is first opened.
  bool hasInit = false;

  // The tab bar, the pages and the preview from the layout.
  void TakeWidgets(WidgetBinder& from);
  // Once, by the menu's initialisation: the tabs, the back button, the preview; then hidden.
  void Initialize();
  // The banner hidden, the selected tab shown again, the panel shown, the preview in the
  // equipped skin.
  void ActiveScreen();
  // The top banner asked for again; hidden.
  void Deactive();

 private:
  void DelaySetSkin();
  bool wired_ = false;
};

}  // namespace Battle
