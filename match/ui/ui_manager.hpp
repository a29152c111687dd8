#pragma once

#include <vector>

#include "game/common/singleton.hpp"
#include "match/ui/screen_name.hpp"

namespace engine {
class UiCanvas;
}

namespace Battle {

class CoinDisplay;
class IngameScreen;
class PopupManager;
class ScreenUI;

// Owns the game's full screens and the coin counter, and switches screens by name. Main
// thread.
class UIManager : public Singleton<UIManager> {
 public:
  // Every screen name the game activates; each must exist in the scene (REVIVE and LOSE are
  // never activated).
  static constexpr ScreenName kNamesTheGameShows[] = {ScreenName::MENU, ScreenName::INGAME,
                                                      ScreenName::WIN, ScreenName::WINBOSS};

  std::vector<ScreenUI*> screens;
  PopupManager* popupManager = nullptr;
  CoinDisplay* coinDisplay = nullptr;
  // The UI canvas, whose scaling follows the height unless the screen is tablet-shaped.
  engine::UiCanvas* scaler = nullptr;

  // Once, by the game manager when it is created: the coin counter, every screen in order,
  // the popups; a tablet-shaped screen scales the canvas by its width. Then every screen name
  // the game activates that no screen has is logged, once, so it is found at start-up.
  void Initialize();
  // Shows or hides the coin counter; the screens of that name are activated and, with
  // hideAllScreen, every other one deactivated. The last screen of that name, or null.
  ScreenUI* ActiveScreen(ScreenName name, bool hideAllScreen, bool showCoinDisplay);
  // The first screen of that name; none: the error "Screen:" + the name + "+ Doesn't Exist"
  // and null.
  ScreenUI* GetScreen(ScreenName name);
  // The in-game screen of the scene's UI manager: the one typed lookup of it. Null without a
  // UI manager (fighter tests, benchmarks) or without such a screen (logged by GetScreen).
  static IngameScreen* Ingame();
};

}  // namespace Battle
