#include "sdk/ads/networks/fb/ads_fb.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper.hpp"

namespace rodove::sdk {

AdsFB::AdsFB() : AdsShell(AdsHelper::kFacebook, "ads fb") {}

AdsBase* AdsFB::CreateInScene(engine::Scene& scene) {
  return &scene.create("AdsFB").add<AdsFB>();
}

bool AdsFB::showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool highP) {
  bannerInfo.isBNShow = true;
  return AdsShell::showBanner(pos, width, std::move(cb), dxCenter, highP);
}

}  // namespace rodove::sdk
