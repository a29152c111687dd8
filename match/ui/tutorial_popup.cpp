/*
 * Pauses the match while the popup is open and holds back its close button with a routine. Show
 * hides the button and starts ShowCloseLater, whose id is kept in closeLater_, where 0 means that
 * none is waiting.
 */
#include "match/ui/tutorial_popup.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "match/flow/game_manager.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void TutorialPopup::TakeWidgets(WidgetBinder& from) {
  closeButton = &from.Widget<engine::UiButton>("Panel/Close");
}

void TutorialPopup::Initialize(PopupManager* manager) {
  Popup::Initialize(manager);
  popupName = PopupName::TUTORIAL;
  if (closeButton) closeButton->clicked.subscribe([this] { Hide(); });
}

void TutorialPopup::Show() {
  Popup::Show();
  if (closeButton) closeButton->gameObject().setActive(false);
  if (GameManager* game = GameManager::TryInstance()) game->PauseGame();
  // A wait left from an earlier opening would bring the button back too early for this one.
  if (closeLater_ != 0) stopRoutine(closeLater_);
  closeLater_ = startRoutine(ShowCloseLater());
}

void TutorialPopup::Hide() {
  Popup::Hide();
  if (GameManager* game = GameManager::TryInstance()) game->ResumeGame();
}

engine::Routine TutorialPopup::ShowCloseLater() {
  co_await engine::waitSeconds(kCloseDelay);
  closeLater_ = 0;
  if (closeButton) closeButton->gameObject().setActive(true);
}

}  // namespace Battle
