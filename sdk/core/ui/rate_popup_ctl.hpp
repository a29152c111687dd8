#pragma once

#include <array>

#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class UiButton;
}  // namespace engine

namespace rodove::sdk {

// The five-star rate popup: a tap on a star lights it and those before it; Rate asks for the
// store's review above 3 stars and remembers that the game was rated ("is_show_rate" 1, so it
// is not offered again); Close only hides it. The stars restart from none each time it is
// shown. Main thread.
class RatePopupCtl : public engine::Component {
 public:
  static constexpr int kStarCount = 5;
  // More stars than this ask for the store review.
  static constexpr int kReviewAbove = 3;

  // The lit images of the stars, index 0 to 4.
  std::array<engine::GameObject*, kStarCount> stars{};
  // The dim star each lit one takes the place of (may be missing).
  std::array<engine::GameObject*, kStarCount> unlitStars{};
  // 0 to 5.
  int countStar = 0;
  engine::UiButton* star1 = nullptr;
  engine::UiButton* star2 = nullptr;
  engine::UiButton* star3 = nullptr;
  engine::UiButton* star4 = nullptr;
  engine::UiButton* star5 = nullptr;
  engine::UiButton* Rate = nullptr;
  engine::UiButton* Close = nullptr;

  // `count` stars lit (1 to 5), the others dark.
  void onclickStar(int count);
  virtual void onClickRate();
  void onClose();
  // Wires the buttons: star n to onclickStar(n), Rate, Close; once, when the popup is built.
  void attachHandlers();

 protected:
  // Shown again: no star lit.
  void onEnable() override;
  // The review above 3 stars, "is_show_rate" 1, hidden.
  void rateAndHide();
};

}  // namespace rodove::sdk
