#pragma once

#include <string>
#include <vector>

#include "sdk/ads/placement/base_ad_canvas.hpp"

// The local test provider: billboards of every kind's shape that show the default texture,
// with no SDK behind them. Its kind is set by whoever places it. Main thread.
class AdTestHelper : public BaseAdCanvas {
 public:
  void onShowCmpNative() override {}
  void onCMPOK(const std::string& /*iABTCv2String*/) override {}

 protected:
  std::vector<AdCanvasSize> templateSizes() const override;
  BaseAdCanvasObject* makeBillboard(AdCanvasSize size, engine::Transform& parent) override;
};
