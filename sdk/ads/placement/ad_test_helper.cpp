#include "sdk/ads/placement/ad_test_helper.hpp"

#include "engine/core/game_object.hpp"
#include "sdk/ads/placement/ad_test_object.hpp"
#include "sdk/ads/placement/billboard_builder.hpp"

std::vector<AdCanvasSize> AdTestHelper::templateSizes() const {
  return {AdCanvasSize::Size6x5, AdCanvasSize::Size4x3Video};
}

BaseAdCanvasObject* AdTestHelper::makeBillboard(AdCanvasSize size, engine::Transform& parent) {
  return BillboardBuilder::assemble<AdTestObject>(parent, "AdTestObject", size, 1).first;
}
