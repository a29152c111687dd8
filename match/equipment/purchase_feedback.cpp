/*
 * Checks a price against the player's coins, and shows an effect object that a delayed call hides
 * again.
 */
#include "match/equipment/purchase_feedback.hpp"

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "match/data/data_manager.hpp"
#include "match/ui/popup_manager.hpp"

namespace Battle {

bool CoinsReachOrAsk(int price) {
  // Having exactly the price is enough: 200 coins reach a price of 200. No coins are taken here;
  // the caller does that.
  if (DataManager::coin() >= price) return true;
  if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::NOTENOUGHCOIN);
  return false;
}

void ShowForAMoment(engine::Component& owner, engine::GameObject* fx, const char* name,
                    float seconds) {
  if (!fx) return;
  fx->setActive(true);
  // The delayed call keeps the plain pointer, so `fx` has to outlive the delay.
  owner.invoke(name, seconds, [fx] { fx->setActive(false); });
}

}  // namespace Battle
