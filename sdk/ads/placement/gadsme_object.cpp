#include "sdk/ads/placement/gadsme_object.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "platform/gadsme/gadsme_placement.hpp"
#include "sdk/ads/placement/billboard_surface.hpp"

namespace {

const char* boolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void GadsmeObject::initAds(BaseAdCanvas* adhelper, std::shared_ptr<const engine::Image> ttdf) {
  adCanvasHelper = adhelper;
  if (mapFaces()) {
    for (const auto& info : listAdInfo) listen(static_cast<GadsmeInfo&>(*info));
    hideAds();
  }
  if (ttdf) {
    // The maker's default face stands behind; the placement itself shows nothing until its
    // content is there.
    for (const auto& info : listAdInfo) {
      if (auto* placement = static_cast<GadsmeInfo&>(*info).placement) {
        placement->fallbackTexture = nullptr;
        placement->showWhileLoading = false;
      }
    }
    setDefaultPicture(ttdf);
  }
  showByLoadState();
}

void GadsmeObject::listen(GadsmeInfo& info) {
  platform::gadsme::GadsmePlacement* placement = info.placement;
  if (!placement) return;
  // The placement lives on the face, inside this billboard: the two go together.
  placement->onContentLoaded.subscribe([this, &info] { onContentLoaded(info); });
  placement->onContentFailed.subscribe([this, &info] { onContentFailed(info); });
  placement->onRenderChange.subscribe([placement](bool visible) {
    engine::logDebug(fmt::format("mysdk: adcv gadsme onPlacementRenderChange={0} {1}",
                                 placement->placementId(), boolText(visible)));
  });
  placement->onEnableChange.subscribe([placement](bool enabled) {
    engine::logDebug(fmt::format("mysdk: adcv gadsme onPlacementEnableChange={0} {1}",
                                 placement->placementId(), boolText(enabled)));
  });
  placement->onInteract.subscribe([placement] {
    engine::logDebug("mysdk: adcv gadsme onPlacementInteract=" + placement->placementId());
  });
}

void GadsmeObject::onContentLoaded(GadsmeInfo& info) {
  engine::logDebug("mysdk: adcv gadsme onContentLoadedEvent=" + info.placement->placementId());
  info.isAdLoaded = true;
  isAdLoaded = true;
  if (info.mesh) info.mesh->sprite = info.placement->content();
  showAds();
}

void GadsmeObject::onContentFailed(GadsmeInfo& info) {
  engine::logDebug("mysdk: adcv gadsme onContentFailedEvent=" + info.placement->placementId());
  isAdLoaded = isLoaded();
  if (isAdLoaded) showAds();
}
