#include "sdk/ads/placement/ad_test_object.hpp"

#include "sdk/ads/placement/billboard_surface.hpp"

void AdTestObject::initAds(BaseAdCanvas* adhelper, std::shared_ptr<const engine::Image> ttdf) {
  adCanvasHelper = adhelper;
  if (mapFaces()) hideAds();
  if (ttdf) {
    for (const auto& info : listAdInfo) {
      if (info->mesh && !info->mesh->sprite) info->mesh->sprite = ttdf;
    }
  }
  showByLoadState();
}
