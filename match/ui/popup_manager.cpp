#include "match/ui/popup_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/ui/popup.hpp"

namespace Battle {

void PopupManager::Initialize() {
  popupQueue.clear();
  for (Popup* popup : popups) {
    if (popup) popup->Initialize(this);
  }
  for (PopupName name : kNamesTheGameShows) {
    const bool present = std::any_of(popups.begin(), popups.end(),
                                     [name](const Popup* p) { return p && p->popupName == name; });
    if (!present) {
      engine::logError("ui: the game shows the popup " + std::string(ToString(name)) +
                       " but the scene has none; showing it will do nothing");
    }
  }
}

Popup* PopupManager::ShowPopup(PopupName name) {
  for (Popup* popup : popups) {
    if (!popup || popup->popupName != name) continue;
    popupQueue.push_back(popup);
    popup->Show();
    return popup;
  }
  engine::logError("Not Found that popup shit :" + std::string(ToString(name)));
  return nullptr;
}

void PopupManager::OnHidePopup(Popup& hidden) {
  // The hidden popup is what closed, so it is what leaves the queue; taking the head instead
  // would drop a popup still on screen and show the closed one again. A popup shown directly
  // (not through ShowPopup) is not queued and removes nothing.
  std::erase(popupQueue, &hidden);
  if (popupQueue.empty()) return;
  Popup* head = popupQueue.front();
  if (!head->gameObject().activeSelf()) head->Show();
}

void PopupManager::FindAll() {
  popups = gameObject().getAllInChildren<Popup>(true);
}

}  // namespace Battle
