#pragma once

#include "sdk/core/ui/rate_popup_ctl.hpp"

namespace rodove::sdk {

// The rate popup that also tells analytics how many stars the player gave ("game_rate_1" to
// "game_rate_5"); the popup "Popup/PopupRate" carries this one. Main thread.
class PopupRateCtl final : public RatePopupCtl {
 public:
  void onClickRate() override;
};

}  // namespace rodove::sdk
