#include "sdk/ads/editor/ads_editor_ctr.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "sdk/core/sdk_util.hpp"

namespace rodove::sdk {
namespace {

constexpr int kFullPanel = 0;
constexpr int kGiftPanel = 1;

}  // namespace

void AdsEditorCtr::loadFullEditor() {}

void AdsEditorCtr::showFullEditor() {
  showOnly(kFullPanel);
}

void AdsEditorCtr::loadGiftEditor() {
  SdkUtil::logd("ads helper RequestRewardBasedVideo editor");
}

void AdsEditorCtr::showGiftEditor() {
  showOnly(kGiftPanel);
}

void AdsEditorCtr::closeEditor() {
  if (adsEditor) adsEditor->gameObject().setActive(false);
}

void AdsEditorCtr::showOnly(int panel) {
  if (!adsEditor) return;
  adsEditor->gameObject().setActive(true);
  for (int i : {kFullPanel, kGiftPanel}) {
    if (engine::Transform* child = adsEditor->child(i)) child->gameObject().setActive(i == panel);
  }
}

}  // namespace rodove::sdk
