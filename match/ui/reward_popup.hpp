#pragma once

#include <string>

#include "match/ui/popup.hpp"

namespace engine {
class UiButton;
}

namespace Battle {

class WidgetBinder;

// What a reward gave, as a popup would show it; nothing fills or reads it yet.
struct RewardInfo {
  // Resource path of the icon.
  std::string iconReward;
  int amount = 0;
};

// A reward popup that only closes; the game never shows it. Main thread.
class RewardPopup : public Popup {
 public:
  static constexpr const char* kLayout = "ui/reward_popup.json";

  engine::UiButton* closeBtn = nullptr;

  void TakeWidgets(WidgetBinder& from);
  void Initialize(PopupManager* manager) override;
};

}  // namespace Battle
