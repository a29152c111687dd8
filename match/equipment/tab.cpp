/*
 * Shows or hides a page by switching its whole game object on or off.
 */
#include "match/equipment/tab.hpp"

#include "engine/core/game_object.hpp"

namespace Battle {

void Tab::Active() {
  gameObject().setActive(true);
}

void Tab::Deactive() {
  gameObject().setActive(false);
}

}  // namespace Battle
