/*
 * Wires the Replay and Home buttons to the GameManager, which is looked up at each click, so a
 * click without one does nothing; TakeWidgets must run before Initialize, which dereferences both
 * buttons.
 */
#include "match/ui/lose_screen.hpp"

#include "engine/ui/ui_button.hpp"
#include "match/flow/game_manager.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void LoseScreen::Initialize(UIManager* /*uiManager*/) {
  screenName = ScreenName::LOSE;
  replay->clicked.subscribe([] {
    if (GameManager* game = GameManager::Instance()) game->OnClickPlay();
  });
  homeBtn->clicked.subscribe([] {
    if (GameManager* game = GameManager::Instance()) game->BackToMenu();
  });
}

void LoseScreen::TakeWidgets(WidgetBinder& from) {
  replay = &from.Widget<engine::UiButton>("ReplayButton");
  homeBtn = &from.Widget<engine::UiButton>("HomeButton");
}

}  // namespace Battle
