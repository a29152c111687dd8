#include "match/ui/win_screen.hpp"

#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void WinScreen::Initialize(UIManager* /*uiManager*/) {
  screenName = ScreenName::WIN;
}

void WinScreen::TakeWidgets(WidgetBinder& from) {
  nextLevelBtn = &from.Widget<engine::UiButton>("NextLevelButton");
  homeBtn = &from.Widget<engine::UiButton>("HomeButton");
  replayBtn = &from.Widget<engine::UiButton>("ReplayButton");
  levelText = &from.Widget<engine::UiText>("LevelText");
}

}  // namespace Battle
