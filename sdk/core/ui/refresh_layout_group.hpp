#pragma once

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class UiGridLayout;
}

namespace rodove::sdk {

// Lays its layout group out again a while after its object is shown, once children that
// appeared meanwhile have their places. Main thread; the wait is a deferred step of the
// object, in game time.
class RefreshLayoutGroup : public engine::Component {
 public:
  bool refreshOnActivate = false;
  // Seconds.
  float delay = 0.0f;
  // Of the same object; looked up when it wakes when not set.
  engine::UiGridLayout* group = nullptr;

  // Waits `wait` seconds, then lays the group out.
  engine::Routine Refresh(float wait);

 protected:
  void awake() override;
  void onEnable() override;
};

}  // namespace rodove::sdk
