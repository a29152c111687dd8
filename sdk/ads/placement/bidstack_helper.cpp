#include "sdk/ads/placement/bidstack_helper.hpp"

#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_text.hpp"
#include "sdk/core/app_config.hpp"

namespace {

constexpr std::size_t kPlacementKinds = 5;

}  // namespace

BidstackHelper::BidstackHelper() {
  TypeAdCanvas = AdCanvasType::Bidstack;
}

void BidstackHelper::onAwake() {
  BaseAdCanvas::onAwake();
  listPlacementsWithType.clear();
  const std::vector<std::string_view> kinds =
      rodove::sdk::splitText(AppConfig::bidstackPlacementIds, '#');
  for (std::size_t kind = 0; kind < kinds.size() && kind < kPlacementKinds; ++kind) {
    Placements& placements = listPlacementsWithType[static_cast<BidstackPlacementType>(kind)];
    for (std::string_view id : rodove::sdk::splitText(kinds[kind], ',')) {
      if (!id.empty()) placements.ids.emplace_back(id);
    }
  }
}

void BidstackHelper::onShowCmpNative() {
  engine::logDebug("mysdk: adcv Bidstack onShowCmpiOS");
}

void BidstackHelper::onCMPOK(const std::string& iABTCv2String) {
  // The consent string is the user's record: its length is enough to follow it.
  engine::logDebug(
      fmt::format("mysdk: adcv Bidstack onCMPOK=({} characters)", iABTCv2String.size()));
}

BaseAdCanvasObject* BidstackHelper::genAd(AdCanvasSize /*type*/, const glm::vec3& /*pos*/,
                                          bool /*isDisableObj*/, const glm::vec3& /*forward*/,
                                          engine::Transform* /*_target*/, int /*stateLookat*/,
                                          bool /*isFloowY*/) {
  return nullptr;
}
