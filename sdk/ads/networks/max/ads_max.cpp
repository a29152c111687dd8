#include "sdk/ads/networks/max/ads_max.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/networks/videonet/ads_video_net.hpp"

namespace rodove::sdk {

AdsMax::AdsMax(int type) : AdsShell(type, "ads max") {}

AdsBase* AdsMax::CreateInScene(engine::Scene& scene) {
  return &scene.create("AdsMax").add<AdsMax>(AdsHelper::kMax);
}

AdsBase* AdsMax::CreateLowInScene(engine::Scene& scene) {
  return &scene.create("AdsMaxLow").add<AdsMax>(AdsHelper::kMaxLow);
}

void AdsMax::destroyBanner() {
  hideBanner();
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = false;
}

int AdsMax::getAdsType(const std::string& adsname) {
  // In the order they are tested: a name holding two of them takes the first.
  static const std::pair<const char*, int> kNetworks[] = {
      {"Google AdMob", 0},       {"Facebook", 1},    {AdsVideoNet::kNetworkName, 2},
      {"AdColony", 40},          {"Chartboost", 41}, {"Fyber", 42},
      {"Google Ad Manager", 43}, {"InMobis", 44},    {"IronSource", 3},
      {"Mintegral", 45},         {"Tapjoy", 46},     {"Pangle", 47},
  };
  constexpr int kMaxItself = 6;
  if (adsname.empty()) return kMaxItself;
  for (const auto& [name, type] : kNetworks) {
    if (adsname.find(name) != std::string::npos) return type;
  }
  return kMaxItself;
}

}  // namespace rodove::sdk
