/*
 * Binds the close button in TakeWidgets and subscribes it to Hide in Initialize, so the widgets
 * have to be taken first.
 */
#include "match/ui/reward_popup.hpp"

#include "engine/ui/ui_button.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void RewardPopup::TakeWidgets(WidgetBinder& from) {
  closeBtn = &from.Widget<engine::UiButton>("Panel/Close");
}

void RewardPopup::Initialize(PopupManager* manager) {
  Popup::Initialize(manager);
  popupName = PopupName::REWARD;
  if (closeBtn) closeBtn->clicked.subscribe([this] { Hide(); });
}

}  // namespace Battle
