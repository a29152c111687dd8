/*
 * Shows or hides a screen by switching its whole object on or off.
 */
#include "match/ui/screen_ui.hpp"

#include "engine/core/game_object.hpp"

namespace Battle {

void ScreenUI::ActiveScreen() {
  gameObject().setActive(true);
}

void ScreenUI::Deactive() {
  gameObject().setActive(false);
}

}  // namespace Battle
