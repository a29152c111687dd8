#include "sdk/ads/networks/myadsopen/my_ads_open_bridge.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "sdk/core/registered_instance.hpp"

namespace rodove::sdk {
namespace {

using Registered = RegisteredInstance<MyAdsOpenBridge>;

void clearEvents() {
  MyAdsOpenBridge::onLoaded.clear();
  MyAdsOpenBridge::onLoadFail.clear();
  MyAdsOpenBridge::onOpen.clear();
  MyAdsOpenBridge::onClose.clear();
}

}  // namespace

MyAdsOpenBridge* MyAdsOpenBridge::Instance() {
  return Registered::get();
}

MyAdsOpenBridge& MyAdsOpenBridge::CreateInScene(engine::Scene& scene) {
  engine::GameObject& object = scene.create(kObjectName);
  scene.keepAcrossLoads(object);
  return object.add<MyAdsOpenBridge>();
}

void MyAdsOpenBridge::awake() {
  if (!Registered::claim(this)) return;
  static const bool registered = engine::Statics::onReset(&clearEvents);
  (void)registered;
  gameObject().setName(kObjectName);
  gameObject().setMessageHandler("iOSCBLoaded", [this](const std::string&) { CBLoaded(); });
  gameObject().setMessageHandler("iOSCBLoadFail",
                                 [this](const std::string& err) { CBLoadFail(err); });
  gameObject().setMessageHandler("iOSCBOpen", [this](const std::string&) { CBOpen(); });
  gameObject().setMessageHandler("iOSCBClose", [this](const std::string&) { CBClose(); });
}

void MyAdsOpenBridge::onDestroy() {
  Registered::release(this);
}

void MyAdsOpenBridge::load(const std::string& path, bool /*isCache*/) {
  if (path.size() <= kShortestPath && !onLoadFail.empty()) onLoadFail.raise("Path not correct");
}

bool MyAdsOpenBridge::show(const std::string& /*path*/, int /*flagBtNo*/, int /*isFull*/) {
  return false;
}

void MyAdsOpenBridge::loadAndShow(const std::string& /*path*/, bool /*isCache*/, int /*flagBtNo*/,
                                  int /*isFull*/) {}

void MyAdsOpenBridge::CBLoaded() {
  if (!onLoaded.empty()) onLoaded.raise();
}

void MyAdsOpenBridge::CBLoadFail(const std::string& err) {
  if (!onLoadFail.empty()) onLoadFail.raise(err);
}

void MyAdsOpenBridge::CBOpen() {
  if (!onOpen.empty()) onOpen.raise();
}

void MyAdsOpenBridge::CBClose() {
  if (!onClose.empty()) onClose.raise();
}

}  // namespace rodove::sdk
