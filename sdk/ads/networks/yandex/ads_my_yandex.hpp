#pragma once

#include <string>

#include "sdk/ads/ads_ecpm.hpp"
#include "sdk/ads/networks/shell/ads_shell.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The Yandex network (type id 9), a shell (see AdsShell) with the shape of the myTarget
// adapter: its ladders can be built from the Yandex floors of the configuration, but nothing
// builds them, it never enables itself and subscribes to no bridge event, so every load fails
// inside the request. A banner show records where it was asked for.
class AdsMyYandex final : public AdsShell {
 public:
  AdsMyYandex();

  // The adapter on an object of its own, with the Yandex bridge when there is none yet.
  static AdsBase* CreateInScene(engine::Scene& scene);

  std::string getname() override { return "adsmobMy"; }
  bool showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) override;
  void hideBanner() override;
  int getFullLoaded() override;
  bool showFull(AdCallBack cb) override;
  bool showGift(AdCallBack cb) override;

  // Each ladder from its ';'-separated Yandex floors of the facade's configuration, empty
  // parts included, then the default id as the last floor; nothing without a facade.
  void initBanner();
  void initFull();
  void initGift();

  ListAdsECPM listBannerEcpm;
  ListAdsECPM listFullEcpm;
  ListAdsECPM listGiftEcpm;
  // Horizontal offset of the banner from the screen centre, from the last showBanner.
  float _membnDxCenter = 0.0f;
  // Never set: the adapter subscribes to nothing.
  bool __isInit = false;

 protected:
  void restartBannerLadder() override { listBannerEcpm.idxCurrEcpm = 0; }
  void restartFullLadder() override { listFullEcpm.idxCurrEcpm = 0; }
  void restartGiftLadder() override { listGiftEcpm.idxCurrEcpm = 0; }
};

}  // namespace rodove::sdk
