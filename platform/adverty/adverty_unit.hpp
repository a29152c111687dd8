#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "platform/android/placement_ad_script.hpp"
#include "platform/android/placement_answers.hpp"

namespace engine {
class Image;
}

namespace platform::adverty {

// The stand-in of one ad unit of the SDK, on the face it fills. Enabled, it is activated
// (its ad on the face) after the device profile's latency ("adNetworks" -> "adverty"), or
// never; disabled, it is deactivated. Its events are the SDK's (AdvertySdk). Main thread.
class AdvertyUnit : public engine::Component {
 public:
  AdvertyUnit();
  explicit AdvertyUnit(android::PlacementAdScript script);
  ~AdvertyUnit() override;

  bool activated() const { return content_ != nullptr; }
  // The ad's picture once activated, else null.
  std::shared_ptr<const engine::Image> content() const { return content_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  android::PlacementAdScript script_;
  std::shared_ptr<const engine::Image> content_;
  bool requested_ = false;
  android::PlacementAnswers answers_;
};

}  // namespace platform::adverty
