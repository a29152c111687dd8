#pragma once

#include <memory>

#include "sdk/ads/placement/base_ad_canvas_object.hpp"

namespace platform::adverty {
class AdvertyUnit;
}

// A billboard of the Adverty provider: its face, two levels below it, is a unit of the SDK,
// whose activation puts the ad on the face. Main thread.
class AdvertyObject : public BaseAdCanvasObject {
 public:
  void initAds(BaseAdCanvas* adhelper, std::shared_ptr<const engine::Image> ttdf) override;
  // The SDK activated `unit`, one of this billboard's faces: its ad is on the face.
  void onUnitActivated(platform::adverty::AdvertyUnit& unit);
};
