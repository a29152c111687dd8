#include "sdk/core/ui/rate_popup_ctl.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_util.hpp"

namespace rodove::sdk {

void RatePopupCtl::onclickStar(int count) {
  countStar = count;
  for (int i = 0; i < kStarCount; ++i) {
    if (stars[i]) stars[i]->setActive(i < count);
    if (unlitStars[i]) unlitStars[i]->setActive(i >= count);
  }
}

void RatePopupCtl::onClickRate() {
  rateAndHide();
}

void RatePopupCtl::rateAndHide() {
  if (countStar > kReviewAbove) {
    if (GameHelper* helper = GameHelper::Instance()) helper->rate();
  }
  PrefsUtil::isShowRate(1);
  gameObject().setActive(false);
}

void RatePopupCtl::onClose() {
  gameObject().setActive(false);
}

void RatePopupCtl::onEnable() {
  onclickStar(0);
}

void RatePopupCtl::attachHandlers() {
  const std::array<engine::UiButton*, kStarCount> buttons{star1, star2, star3, star4, star5};
  for (int i = 0; i < kStarCount; ++i) {
    if (buttons[i]) buttons[i]->clicked.subscribe([this, count = i + 1] { onclickStar(count); });
  }
  if (Rate) Rate->clicked.subscribe([this] { onClickRate(); });
  if (Close) Close->clicked.subscribe([this] { onClose(); });
}

}  // namespace rodove::sdk
