/*
 * Switches a popup's object on and off; Hide deactivates it before telling the manager, which may
 * then show another popup.
 */
#include "match/ui/popup.hpp"

#include "engine/core/game_object.hpp"
#include "match/ui/popup_manager.hpp"

namespace Battle {

void Popup::Initialize(PopupManager* manager) {
  popupManager = manager;
}

void Popup::Show() {
  gameObject().setActive(true);
}

void Popup::Hide() {
  gameObject().setActive(false);
  if (popupManager) popupManager->OnHidePopup(*this);
}

}  // namespace Battle
