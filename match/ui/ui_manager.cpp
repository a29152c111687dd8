#include "match/ui/ui_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "match/ui/coin_display.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/screen_ui.hpp"
#include "sdk/core/sdk_util.hpp"

namespace Battle {
namespace {

// The canvas follows the screen's width on tablet shapes, so the layout is not cut at the
// sides.
constexpr float kMatchWidth = 0.0f;

}  // namespace

void UIManager::Initialize() {
  if (coinDisplay) {
    coinDisplay->Initialize();
  } else {
    engine::logError("ui: UIManager has no coin counter");
  }
  for (ScreenUI* screen : screens) {
    if (screen) screen->Initialize(this);
  }
  if (popupManager) {
    popupManager->Initialize();
  } else {
    engine::logError("ui: UIManager has no popup manager; no popup can be shown");
  }
  if (scaler && rodove::sdk::SdkUtil::isiPad()) scaler->match = kMatchWidth;

  // Has to follow the loop over the screens: until its Initialize runs, a screen still carries the
  // default name MENU.
  for (ScreenName name : kNamesTheGameShows) {
    const bool present = std::any_of(screens.begin(), screens.end(), [name](const ScreenUI* s) {
      return s && s->screenName == name;
    });
    if (!present) {
      engine::logError("ui: the game shows the screen " + std::string(ToString(name)) +
                       " but the scene has none; switching to it will show nothing");
    }
  }
}

// Without hideAllScreen the other screens stay as they are, so the named one can open on top of
// them. If no screen has the name, the others are still hidden when asked and null is returned.
ScreenUI* UIManager::ActiveScreen(ScreenName name, bool hideAllScreen, bool showCoinDisplay) {
  if (coinDisplay) coinDisplay->gameObject().setActive(showCoinDisplay);
  ScreenUI* shown = nullptr;
  for (ScreenUI* screen : screens) {
    if (!screen) continue;
    if (screen->screenName == name) {
      screen->ActiveScreen();
      shown = screen;
    } else if (hideAllScreen) {
      screen->Deactive();
    }
  }
  return shown;
}

ScreenUI* UIManager::GetScreen(ScreenName name) {
  for (ScreenUI* screen : screens) {
    if (screen && screen->screenName == name) return screen;
  }
  engine::logError("Screen:" + std::string(ToString(name)) + "+ Doesn't Exist");
  return nullptr;
}

IngameScreen* UIManager::Ingame() {
  UIManager* ui = TryInstance();
  return ui ? dynamic_cast<IngameScreen*>(ui->GetScreen(ScreenName::INGAME)) : nullptr;
}

}  // namespace Battle
