#pragma once

#include <string>

#include "sdk/ads/networks/shell/ads_shell.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The ad network of the game engine's maker (type id 2), a shell (see AdsShell).
class AdsVideoNet final : public AdsShell {
 public:
  // The network's name as mediation reports name it; getname is it in lower case.
  static constexpr const char* kNetworkName = "VideoNet";

  AdsVideoNet();

  // The adapter on an object of its own.
  static AdsBase* CreateInScene(engine::Scene& scene);

  std::string getname() override { return "videonet"; }
  void tryLoadBanner() override;
  bool showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) override;
  void hideBanner() override;
  void destroyBanner() override { hideBanner(); }
  bool showGift(AdCallBack cb) override;
};

}  // namespace rodove::sdk
