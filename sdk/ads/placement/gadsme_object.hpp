#pragma once

#include <memory>

#include "sdk/ads/placement/base_ad_canvas_object.hpp"
#include "sdk/ads/placement/base_ad_info.hpp"

namespace platform::gadsme {
class GadsmePlacement;
}

// An ad face filled by a Gadsme placement.
struct GadsmeInfo : BaseAdInfo {
  platform::gadsme::GadsmePlacement* placement = nullptr;
};

// A billboard of the Gadsme provider: each face carries a placement of the SDK, whose loaded
// content is the picture on the face. Main thread.
class GadsmeObject : public BaseAdCanvasObject {
 public:
  void initAds(BaseAdCanvas* adhelper, std::shared_ptr<const engine::Image> ttdf) override;

 private:
  void listen(GadsmeInfo& info);
  void onContentLoaded(GadsmeInfo& info);
  void onContentFailed(GadsmeInfo& info);
};
