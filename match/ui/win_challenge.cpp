#include "match/ui/win_challenge.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/flow/game_manager.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void WinChallenge::Initialize(UIManager* /*uiManager*/) {
  screenName = ScreenName::WINBOSS;
  for (engine::UiButton* button : homeBtn) {
    button->clicked.subscribe([] {
      if (GameManager* game = GameManager::Instance()) game->BackToMenu();
    });
  }
}

void WinChallenge::SetStatusChallenge(bool /*isWin*/) {
  if (coinEarnTxt) coinEarnTxt->gameObject().setActive(false);
}

void WinChallenge::TakeWidgets(WidgetBinder& from) {
  coinEarnTxt = &from.Widget<engine::UiText>("CoinEarnText");
  homeBtn.clear();
  engine::GameObject& buttons = from.Object("HomeButtons");
  for (engine::Transform* child : buttons.transform().children()) {
    engine::GameObject& object = child->gameObject();
    auto* button = object.get<engine::UiButton>();
    homeBtn.push_back(button ? button : &object.add<engine::UiButton>());
  }
  if (homeBtn.empty()) homeBtn.push_back(&from.Widget<engine::UiButton>("HomeButtons/Home"));
}

}  // namespace Battle
