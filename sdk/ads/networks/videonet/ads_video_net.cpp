#include "sdk/ads/networks/videonet/ads_video_net.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper.hpp"

namespace rodove::sdk {

AdsVideoNet::AdsVideoNet() : AdsShell(AdsHelper::kVideoNet, "ads videonet") {}

AdsBase* AdsVideoNet::CreateInScene(engine::Scene& scene) {
  return &scene.create("AdsVideoNet").add<AdsVideoNet>();
}

void AdsVideoNet::tryLoadBanner() {
  bannerInfo.isBNloaded = false;
  AdsShell::tryLoadBanner();
}

bool AdsVideoNet::showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) {
  bannerInfo.isBNShow = true;
  return AdsShell::showBanner(pos, width, std::move(cb), dxCenter, highP);
}

void AdsVideoNet::hideBanner() {
  bannerInfo.isBNShow = false;
  bannerInfo.isBNloaded = false;
}

bool AdsVideoNet::showGift(AdCallBack /*cb*/) {
  cbGiftShow = nullptr;
  return false;
}

}  // namespace rodove::sdk
