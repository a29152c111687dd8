#pragma once

#include "engine/core/component.hpp"
#include "match/ui/popup_name.hpp"

namespace Battle {

class PopupManager;

// A popup of the game. Popups exist from the start and are shown and hidden by activating
// their object; PopupManager initialises each once. Main thread.
class Popup : public engine::Component {
 public:
  // Set by the popup's Initialize.
  PopupName popupName = PopupName::SETTING;
  PopupManager* popupManager = nullptr;

  // Keeps the manager.
  virtual void Initialize(PopupManager* manager);
  // Shows the popup's object.
  virtual void Show();
  // Hides it and tells the manager, which takes it off its queue.
  virtual void Hide();
};

}  // namespace Battle
