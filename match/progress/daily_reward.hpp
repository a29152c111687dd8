#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "match/ui/popup.hpp"

namespace engine {
class UiButton;
}

namespace Battle {

class DailyDay;
class WidgetBinder;

// One gift per calendar day, in tile order: coins or a skin. A new day seen at launch makes
// today's gift claimable and opens the popup while gifts remain; a missed day skips nothing.
// Main thread.
class DailyReward : public Popup {
 public:
  static constexpr const char* kLayout = "ui/daily_reward.json";
  static constexpr const char* kDayLayout = "ui/daily_day.json";
  static constexpr const char* kContent = "data/daily_rewards.json";

  engine::UiButton* close = nullptr;
  engine::UiButton* claim = nullptr;
  std::vector<DailyDay*> gifts;

  // "daily_current_day": the gifts already claimed, the index of the next one.
  static int currentGift();
  static void currentGift(int value);
  // "can_get_daily": 1 while today's gift may be claimed.
  static int canGetGift();
  static void canGetGift(int value);

  // The buttons from the layout and one tile per day of the content file.
  void TakeWidgets(WidgetBinder& from);
  void Initialize(PopupManager* manager) override;
  // A new calendar day seen at launch.
  void ResetDay();
  // Pays the next gift, once per day.
  void OnClaim();

 protected:
  void onDestroy() override;

 private:
  engine::EventToken resetDayToken_{};
  bool subscribed_ = false;
};

}  // namespace Battle
