#pragma once

#include <deque>
#include <vector>

#include "game/common/singleton.hpp"
#include "match/ui/popup_name.hpp"

namespace Battle {

class Popup;

// The game's popups and their show queue. A popup asked for is shown at once and queued; the
// queue holds the popups that are open, oldest first. Main thread.
class PopupManager : public Singleton<PopupManager> {
 public:
  // Every popup name the game shows; each must exist in the scene (REWARD is never shown).
  static constexpr PopupName kNamesTheGameShows[] = {PopupName::SETTING, PopupName::DAILYREWARD,
                                                     PopupName::MISTERYCARD, PopupName::TUTORIAL,
                                                     PopupName::NOTENOUGHCOIN};

  std::vector<Popup*> popups;
  std::deque<Popup*> popupQueue;

  // A new empty queue; Initialize(this) on every popup. Then every name the game shows that
  // no popup has is logged as an error, once, so a missing popup is found at start-up rather
  // than when the game first asks for it.
  void Initialize();
  // Appends the first popup of that name to the queue, shows it and returns it; none: the
  // error "Not Found that popup shit :" + the name, and null.
  Popup* ShowPopup(PopupName name);
  // Called by Popup::Hide: the hidden popup leaves the queue (wherever it stands, and only
  // it); then the queue's head is shown again if something hid it meanwhile.
  void OnHidePopup(Popup& hidden);
  // Fills `popups` with every Popup among its children, inactive ones included.
  void FindAll();
};

}  // namespace Battle
