#include "sdk/ads/placement/gadsme_helper.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "platform/gadsme/gadsme_placement.hpp"
#include "platform/gadsme/gadsme_sdk.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/ads/placement/billboard_builder.hpp"
#include "sdk/ads/placement/billboard_surface.hpp"
#include "sdk/ads/placement/gadsme_object.hpp"
#include "sdk/ads/placement/placement_keys.hpp"
#include "sdk/ads/placement/ui_hits.hpp"
#include "sdk/core/sdk_util.hpp"

using platform::gadsme::GadsmePlacement;
using platform::gadsme::GadsmeSdk;

GadsmeHelper::GadsmeHelper() {
  TypeAdCanvas = AdCanvasType::GadsMe;
}

std::vector<AdCanvasSize> GadsmeHelper::templateSizes() const {
  return {AdCanvasSize::Size6x5, AdCanvasSize::Size4x3Video};
}

BaseAdCanvasObject* GadsmeHelper::makeBillboard(AdCanvasSize size, engine::Transform& parent) {
  auto [board, face] =
      BillboardBuilder::assemble<GadsmeObject, GadsmeInfo>(parent, "GadsmeObject", size, 1);
  face->placement = &face->mesh->gameObject().add<GadsmePlacement>();
  return board;
}

void GadsmeHelper::onStart() {
  if (AdCanvasHelper* helper = AdCanvasHelper::Instance()) {
    mainCamera = helper->mainCam;
  }
  GadsmeSdk::setCamera(mainCamera.get());
  GadsmeSdk::Init();
  const std::string consent = placement_keys::kIabTcv2.get();
  if (consent.size() >= kStoredConsentMinLength) GadsmeSdk::setConsent(consent);
  GadsmeSdk::setSetting(kClearedSetting, false);
}

void GadsmeHelper::onChangeCamera(engine::Camera* newCamera) {
  BaseAdCanvas::onChangeCamera(newCamera);
  GadsmeSdk::setCamera(newCamera);
}

void GadsmeHelper::onShowCmpNative() {
  engine::logDebug("mysdk: adcv gadsme onShowCmpiOS");
}

void GadsmeHelper::onCMPOK(const std::string& iABTCv2String) {
  // The consent string is the user's record: its length is enough to follow it.
  engine::logDebug(fmt::format("mysdk: adcv gadsme onCMPOK=({} characters)", iABTCv2String.size()));
  GadsmeSdk::setConsent(iABTCv2String);
}

void GadsmeHelper::onUpdate() {
  detectClick();
  updateBillboards();
}

void GadsmeHelper::detectClick() {
  const AdCanvasHelper* helper = AdCanvasHelper::Instance();
  if (countInUse() == 0 || !helper || !helper->isEnableClick) return;
  if (engine::Input::pointerDown()) {
    posClick = engine::Input::pointerPosition();
    placementClick = nullptr;
    if (!uiTakesPress(posClick)) {
      placementClick = placementAt(posClick);
      if (placementClick) tClickDown = rodove::sdk::SdkUtil::CurrentTimeMilis();
    }
  }
  if (engine::Input::pointerUp() && placementClick) {
    const glm::vec2 release = engine::Input::pointerPosition();
    const bool still = std::abs(release.x - posClick.x) <= kClickSlopPixels &&
                       std::abs(release.y - posClick.y) <= kClickSlopPixels;
    const bool quick = rodove::sdk::SdkUtil::CurrentTimeMilis() - tClickDown <= kClickMaxMs;
    GadsmePlacement* pressed = placementClick;
    placementClick = nullptr;
    if (still && quick) {
      pressed->click();
      onclickGadsme();
    }
  }
}

bool GadsmeHelper::uiTakesPress(glm::vec2 screenPoint) const {
  const AdCanvasHelper* helper = AdCanvasHelper::Instance();
  bool taken = false;
  for (const engine::GameObject* hit : uiHitsAt(gameObject().scene(), screenPoint)) {
    engine::logDebug("mysdk: adcv gadsme click 000 ui=" + hit->name());
    // A substring test, as the setting has always been read: "" ignores nothing.
    const bool ignored = helper && helper->nameUiObIgnore.find(hit->name()) != std::string::npos;
    if (!ignored) taken = true;
  }
  return taken;
}

GadsmePlacement* GadsmeHelper::placementAt(glm::vec2 screenPoint) const {
  const engine::Camera* cam = camera();
  const AdCanvasHelper* helper = AdCanvasHelper::Instance();
  if (!cam || !helper) return nullptr;
  const glm::vec2 world = cam->screenToWorld(screenPoint);
  for (BaseAdCanvasObject* board : inUse()) {
    // The ray is measured from the play plane (z 0), where the view meets the fight: an
    // orthographic camera's own depth says nothing about how far a board stands behind.
    const float distance = board->transform().position().z;
    if (distance < 0.0f || distance > helper->lenghtRayClick) continue;
    for (const auto& info : board->listAdInfo) {
      if (info->mesh && info->mesh->holds(world)) return static_cast<GadsmeInfo&>(*info).placement;
    }
    // The frame and posts stop the ray too, and carry no placement.
    for (const engine::GameObject* part : board->listObBoard) {
      const auto* surface = part->get<BillboardSurface>();
      if (part->activeInHierarchy() && surface && surface->holds(world)) return nullptr;
    }
  }
  return nullptr;
}
