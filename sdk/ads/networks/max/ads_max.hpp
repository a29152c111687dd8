#pragma once

#include <string>

#include "sdk/ads/networks/shell/ads_shell.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The AppLovin MAX network, a shell (see AdsShell) in two registry slots: type id 6 and the
// low tier, 11, which the facade's rewarded preloads name.
class AdsMax final : public AdsShell {
 public:
  explicit AdsMax(int type);

  // The adapters of type 6 and 11, each on an object of its own.
  static AdsBase* CreateInScene(engine::Scene& scene);
  static AdsBase* CreateLowInScene(engine::Scene& scene);

  std::string getname() override { return "max"; }
  void destroyBanner() override;
  // The network type id of a network MAX mediates, by the first of its known names that
  // `adsname` contains; 6 (MAX itself) for an empty or unknown name. Nothing calls it.
  static int getAdsType(const std::string& adsname);

  bool isAdsInited = false;
  int giftReloadWithApplovin = 1;
  std::string nameFullCurr;
  std::string nameGiftCurr;
  // Milliseconds.
  int timewaitload = 60000;
  bool isBnCreate = false;
  bool isFullFirstLoad = true;
  bool isGiftFirstLoad = true;
  std::string amazonAppId, amazonBnSlotId, amazonBnLeaderSlotId, amazonInterSlotId,
      amazonVideoRewardedSlotId;
};

}  // namespace rodove::sdk
