#pragma once

#include <string>
#include <vector>

#include "match/ui/popup.hpp"

namespace engine {
class UiButton;
}

namespace Battle {

class Card;
class WidgetBinder;

// The mystery cards: skins won by turning a card and watching the rewarded ads it asks for.
// The cards slide up into place each time the popup opens. Main thread.
class MisteryCard : public Popup {
 public:
  static constexpr const char* kLayout = "ui/mistery_card.json";
  static constexpr const char* kCardLayout = "ui/card.json";
  static constexpr const char* kContent = "data/mistery_cards.json";
  // Where a card starts its slide, canvas units below its place, and how long the first
  // card's slide lasts; each next card takes kSlideStagger longer.
  static constexpr float kSlideFrom = -1000.0f;
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kSlideStagger = 0.1f;

  std::vector<Card*> cards;
  engine::UiButton* close = nullptr;

  // The close button and one card per entry of the content file, side by side.
  void TakeWidgets(WidgetBinder& from);
  void Initialize(PopupManager* manager) override;
  void Show() override;
  // The player wears the skin, which becomes the current one.
  void OnSelect(const std::string& skinName);
};

}  // namespace Battle
