#pragma once

#include <memory>

#include "sdk/ads/placement/base_ad_canvas_object.hpp"

// A billboard of the local test provider: every face shows the default texture and counts as
// loaded. Main thread.
class AdTestObject : public BaseAdCanvasObject {
 public:
  void initAds(BaseAdCanvas* adhelper, std::shared_ptr<const engine::Image> ttdf) override;
  bool isLoaded() const override { return true; }
};
