#pragma once

#include <string>

#include "sdk/ads/networks/shell/ads_shell.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The Facebook ad network (type id 1), a shell (see AdsShell).
class AdsFB final : public AdsShell {
 public:
  AdsFB();

  // The adapter on an object of its own.
  static AdsBase* CreateInScene(engine::Scene& scene);

  std::string getname() override { return "fb"; }
  bool showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) override;
};

}  // namespace rodove::sdk
