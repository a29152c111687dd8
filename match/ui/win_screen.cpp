#include "match/ui/win_screen.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void WinScreen::Initialize(UIManager* /*uiManager*/) {
  screenName = ScreenName::WIN;
  auto play = [] {
    if (GameManager* game = GameManager::Instance()) game->OnClickPlay();
  };
  if (nextLevelBtn) nextLevelBtn->clicked.subscribe(play);
  if (replayBtn) replayBtn->clicked.subscribe(play);
  if (homeBtn) {
    homeBtn->clicked.subscribe([] {
      if (GameManager* game = GameManager::Instance()) game->BackToMenu();
    });
  }
}

void WinScreen::InitializeCharts(const std::vector<CharacterMatchInfo>& /*players*/, bool isWin) {
  if (levelText) levelText->text = "LEVEL " + std::to_string(DataManager::levelSelect());
  if (nextLevelBtn) nextLevelBtn->gameObject().setActive(isWin);
  if (replayBtn) replayBtn->gameObject().setActive(!isWin);
}

void WinScreen::TakeWidgets(WidgetBinder& from) {
  nextLevelBtn = &from.Widget<engine::UiButton>("NextLevelButton");
  homeBtn = &from.Widget<engine::UiButton>("HomeButton");
  replayBtn = &from.Widget<engine::UiButton>("ReplayButton");
  levelText = &from.Widget<engine::UiText>("LevelText");
}

}  // namespace Battle
