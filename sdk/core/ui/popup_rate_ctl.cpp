#include "sdk/core/ui/popup_rate_ctl.hpp"

#include <string>

#include "sdk/core/du_viviriv.hpp"

namespace rodove::sdk {

void PopupRateCtl::onClickRate() {
  if (countStar > 0) DUViviriv::logEvent("game_rate_" + std::to_string(countStar));
  rateAndHide();
}

}  // namespace rodove::sdk
