#include "sdk/ads/placement/adverty_helper.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "platform/adverty/adverty_sdk.hpp"
#include "platform/adverty/adverty_unit.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/ads/placement/adverty_object.hpp"
#include "sdk/ads/placement/billboard_builder.hpp"
#include "sdk/ads/placement/billboard_surface.hpp"
#include "sdk/ads/placement/placement_keys.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/sdk_manager.hpp"

using platform::adverty::AdvertySdk;
using platform::adverty::AdvertyUnit;

namespace {

template <class... Args, class Handler>
std::function<void()> listenTo(engine::Event<Args...>& event, Handler handler) {
  const engine::EventToken token = event.subscribe(std::move(handler));
  return [&event, token] { event.unsubscribe(token); };
}

// The billboard a unit belongs to: two levels above it.
AdvertyObject* ownerOf(AdvertyUnit& unit) {
  engine::Transform* holder = unit.transform().parent();
  engine::Transform* root = holder ? holder->parent() : nullptr;
  return root ? root->gameObject().get<AdvertyObject>() : nullptr;
}

void logUnit(const char* what, AdvertyUnit& unit) {
  const AdvertyObject* owner = ownerOf(unit);
  engine::logDebug(std::string("mysdk: adcv adverty ob ") + what + " = " +
                   (owner ? owner->gameObject().name() : unit.gameObject().name()));
}

}  // namespace

AdvertyHelper::AdvertyHelper() {
  TypeAdCanvas = AdCanvasType::AdVerty;
}

std::vector<AdCanvasSize> AdvertyHelper::templateSizes() const {
  return {AdCanvasSize::Size6x5, AdCanvasSize::Size4x3Video};
}

BaseAdCanvasObject* AdvertyHelper::makeBillboard(AdCanvasSize size, engine::Transform& parent) {
  // The unit stands two levels below its board, as the SDK's events expect.
  auto [board, face] = BillboardBuilder::assemble<AdvertyObject>(parent, "AdvertyObject", size, 2);
  face->mesh->gameObject().add<AdvertyUnit>();
  return board;
}

void AdvertyHelper::onStart() {
  AdvertySdk::Settings& settings = AdvertySdk::settings();
  settings.sandboxMode = false;
  settings.platform = AdvertySdk::Platform::Mobile;
  settings.restrictUserData = false;
  if (const rodove::sdk::SDKManager* manager = rodove::sdk::SDKManager::Instance()) {
    if (manager->isAdCanvasSandbox) settings.sandboxMode = true;
  }
  AdvertySdk::UserData user;
  const std::string consent = placement_keys::kIabTcv2.get();
  if (consent.size() > kStoredConsentMaxIgnored) user.consentString = consent;
  settings.apiKey = AppConfig::advertyApiKey;
  listenToSdk();
  AdvertySdk::Init(user, nullptr);
  AdCanvasHelper* helper = AdCanvasHelper::Instance();
  onChangeCamera(helper ? helper->mainCam.get() : nullptr);
}

void AdvertyHelper::listenToSdk() {
  unsubscribe_.push_back(listenTo(AdvertySdk::sessionActivated(), [] {
    engine::logDebug("mysdk: adcv adverty AdvertySessionActivated");
  }));
  unsubscribe_.push_back(listenTo(AdvertySdk::sessionActivationFailed(), [] {
    engine::logDebug("mysdk: adcv adverty AdvertySessionActivationFailed");
  }));
  unsubscribe_.push_back(listenTo(AdvertySdk::sessionTerminated(), [] {
    engine::logDebug("mysdk: adcv adverty AdvertySessionTerminated");
  }));
  unsubscribe_.push_back(listenTo(AdvertySdk::unitActivated(), [](AdvertyUnit& unit) {
    logUnit("UnitActivated", unit);
    if (AdvertyObject* owner = ownerOf(unit)) owner->onUnitActivated(unit);
  }));
  const std::pair<engine::Event<AdvertyUnit&>*, const char*> logged[] = {
      {&AdvertySdk::unitActivationFailed(), "UnitActivationFailed"},
      {&AdvertySdk::unitDeactivated(), "UnitDeactivated"},
      {&AdvertySdk::unitViewed(), "UnitViewed"},
      {&AdvertySdk::adDelivered(), "AdDelivered"},
      {&AdvertySdk::adCompleted(), "AdCompleted"},
  };
  for (const auto& [event, what] : logged) {
    unsubscribe_.push_back(
        listenTo(*event, [what = what](AdvertyUnit& unit) { logUnit(what, unit); }));
  }
}

void AdvertyHelper::onDestroy() {
  for (const auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
  BillboardClickGuard::onDestroy();
}

void AdvertyHelper::onChangeCamera(engine::Camera* newCamera) {
  BaseAdCanvas::onChangeCamera(newCamera ? newCamera : engine::Camera::main());
  AdvertySdk::setMainCamera(camera());
}

void AdvertyHelper::onShowCmpNative() {
  engine::logDebug("mysdk: adcv adverty onShowCmpiOS");
}

void AdvertyHelper::onCMPOK(const std::string& iABTCv2String) {
  // The consent string is the user's record: its length is enough to follow it.
  engine::logDebug(
      fmt::format("mysdk: adcv adverty onCMPOK=({} characters)", iABTCv2String.size()));
  AdvertySdk::UserData user;
  user.consentString = iABTCv2String;
  AdvertySdk::UpdateUserData(user);
}
