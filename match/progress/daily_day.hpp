#pragma once

#include <array>
#include <string>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace Battle {

class DailyReward;
class UiFigure;

// One day's gift: coins, or a skin by name ("" gives no skin).
struct DailyRewardItem {
  int coin = 0;
  std::string skin;
};

// One tile of the daily reward: its day, its gift, and whether it is today's, a later or a
// claimed one. Main thread.
class DailyDay : public engine::Component {
 public:
  int day = 0;
  DailyRewardItem reward;
  engine::UiImage* backGround = nullptr;
  engine::UiText* textDay = nullptr;
  engine::UiText* textCoin = nullptr;
  UiFigure* skeletonAnimation = nullptr;
  // [0] today, [1] a later day, [2] claimed.
  std::array<engine::Color, 3> bgSprs{};
  engine::GameObject* checkMark = nullptr;
  DailyReward* dailyReward = nullptr;

  // Draws the tile against the next gift to claim.
  void Initialize();
  // The claim belongs to the popup; a tile claims nothing.
  void ClaimGift() {}
};

}  // namespace Battle
