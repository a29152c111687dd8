#include "sdk/ads/placement/adverty_object.hpp"

#include "engine/core/game_object.hpp"
#include "platform/adverty/adverty_unit.hpp"
#include "sdk/ads/placement/billboard_surface.hpp"

void AdvertyObject::initAds(BaseAdCanvas* adhelper, std::shared_ptr<const engine::Image> ttdf) {
  adCanvasHelper = adhelper;
  if (mapFaces()) hideAds();
  if (ttdf) setDefaultPicture(ttdf);
  showByLoadState();
}

void AdvertyObject::onUnitActivated(platform::adverty::AdvertyUnit& unit) {
  const auto found = dicAds.find(&unit.gameObject());
  if (found == dicAds.end()) return;
  BaseAdInfo& info = *found->second;
  info.isAdLoaded = true;
  isAdLoaded = true;
  if (info.mesh) info.mesh->sprite = unit.content();
  showAds();
}
