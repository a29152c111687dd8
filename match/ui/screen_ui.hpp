#pragma once

#include "engine/core/component.hpp"
#include "match/ui/screen_name.hpp"

namespace Battle {

class UIManager;

// A full screen of the game. Screens exist from the start and are shown and hidden by
// activating their object; UIManager initialises each once. Main thread.
class ScreenUI : public engine::Component {
 public:
  // Set by the screen's Initialize.
  ScreenName screenName = ScreenName::MENU;

  virtual void Initialize(UIManager* uiManager) = 0;
  // Shows the screen's object.
  virtual void ActiveScreen();
  // Hides it.
  virtual void Deactive();
};

}  // namespace Battle
