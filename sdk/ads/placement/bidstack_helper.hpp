#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/ads/placement/base_ad_canvas.hpp"

// The Bidstack placement kinds.
enum class BidstackPlacementType {
  P_300x250 = 0,
  P_300x50 = 1,
  P_V4x3 = 2,
  P_300x600 = 3,
  P_960x540 = 4
};

// The Bidstack billboard provider: it keeps its placement ids (from the build settings, never
// logged) and serves no billboard. Main thread.
class BidstackHelper : public BaseAdCanvas {
 public:
  struct Placements {
    std::vector<std::string> ids;
    int idx = 0;
  };

  BidstackHelper();

  std::map<BidstackPlacementType, Placements> listPlacementsWithType;

  // Reads the placement ids: the kinds in order, separated by "#", each its ids by ",".
  void onAwake() override;
  void onShowCmpNative() override;
  void onCMPOK(const std::string& iABTCv2String) override;
  void onUpdate() override {}
  BaseAdCanvasObject* genAd(AdCanvasSize type, const glm::vec3& pos, bool isDisableObj,
                            const glm::vec3& forward, engine::Transform* _target, int stateLookat,
                            bool isFloowY) override;
};
