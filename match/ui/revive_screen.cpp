/*
 * Replaces the inherited name MENU, under which UIManager would otherwise find this screen.
 */
#include "match/ui/revive_screen.hpp"

namespace Battle {

void ReviveScreen::Initialize(UIManager* /*uiManager*/) {
  screenName = ScreenName::REVIVE;
}

}  // namespace Battle
