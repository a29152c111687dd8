#include "sdk/ads/placement/ad_audio_helper.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/ads/placement/base_ad_audio.hpp"
#include "sdk/ads/placement/main_thread_consent.hpp"
#include "sdk/ads/placement/odeeo_ad.hpp"
#include "sdk/ads/placement/placement_keys.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/registered_instance.hpp"
#include "sdk/core/sdk_util.hpp"

namespace {

using Registered = rodove::sdk::RegisteredInstance<AdAudioHelper>;
using rodove::sdk::GameKeys;

// The consent text is a record of the user's: what the log needs is whether it came.
constexpr std::size_t kConsentMinLength = 6;

const char* boolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

AdAudioHelper* AdAudioHelper::Instance() {
  return Registered::get();
}

AdAudioHelper& AdAudioHelper::CreateInScene(engine::Scene& scene) {
  if (AdAudioHelper* existing = Instance()) return *existing;
  // Built inactive, so the helper wakes with its providers already listed.
  engine::GameObject& object = scene.create(kObjectName, nullptr, false);
  auto& helper = object.add<AdAudioHelper>();
  engine::GameObject& odeeo = scene.create("OdeeoAd", &object.transform());
  helper.listAdRes.push_back(&odeeo.add<OdeeoAd>());
  object.setActive(true);
  return helper;
}

void AdAudioHelper::awake() {
  if (!Registered::claim(this)) {
    gameObject().scene().destroy(gameObject());
    return;
  }
  for (BaseAdAudio* provider : listAdRes) {
    if (provider) listAdUse_[static_cast<int>(provider->typeAdAudio)] = provider;
  }
  for (auto& [type, provider] : listAdUse_) provider->onAwake();
  consent_.listen([](int state, const std::string& des) {
    if (AdAudioHelper* helper = Instance()) helper->onShowCmp(state, des);
  });
  gameObject().scene().keepAcrossLoads(gameObject());
}

void AdAudioHelper::start() {
  for (auto& [type, provider] : listAdUse_) provider->onStart();
}

void AdAudioHelper::update() {
  for (auto& [type, provider] : listAdUse_) provider->onUpdate();
}

void AdAudioHelper::onDestroy() {
  consent_.stop();
  Registered::release(this);
}

AdAudioHelper* AdAudioHelper::passingGates() {
  const int shown = ads_helper_keys::kCountFullForPoints.get();
  const int needed = GameKeys::kAdaudioCofull.get();
  engine::logDebug(fmt::format("mysdk: adau AdAudioHelper show cofuu={0}, cf={1}", shown, needed));
  AdAudioHelper* helper = Instance();
  if (!helper) return nullptr;
  const bool overTime = helper->isOverTimeShow();
  if (overTime && shown > needed && GameKeys::kAdaudioEnable.get() == 1) return helper;
  engine::logDebug(fmt::format("mysdk: adau AdAudioHelper show cf time={0}", boolText(overTime)));
  return nullptr;
}

void AdAudioHelper::show(engine::UiCanvas* cv, engine::UiRect* rectTf) {
  if (AdAudioHelper* helper = passingGates()) {
    for (auto& [type, provider] : helper->listAdUse_) provider->show(cv, rectTf);
  }
}

void AdAudioHelper::show(int xOffset, int yOffset, int size) {
  if (AdAudioHelper* helper = passingGates()) {
    for (auto& [type, provider] : helper->listAdUse_) provider->show(xOffset, yOffset, size);
  }
}

void AdAudioHelper::hide() {
  if (AdAudioHelper* helper = Instance()) {
    for (auto& [type, provider] : helper->listAdUse_) provider->hideAds();
  }
}

void AdAudioHelper::close() {
  if (AdAudioHelper* helper = Instance()) {
    for (auto& [type, provider] : helper->listAdUse_) provider->close();
  }
}

bool AdAudioHelper::isOverTimeShow() const {
  const std::int64_t coolDownMs =
      static_cast<std::int64_t>(GameKeys::kAdaudioDeltatime.get()) * 1000;
  return rodove::sdk::SdkUtil::CurrentTimeMilis() - tShowAd >= coolDownMs;
}

void AdAudioHelper::onShowAd(BaseAdAudio* /*provider*/) {
  tShowAd = rodove::sdk::SdkUtil::CurrentTimeMilis();
}

void AdAudioHelper::onCloseAd(BaseAdAudio* /*provider*/) {
  tShowAd = rodove::sdk::SdkUtil::CurrentTimeMilis();
}

void AdAudioHelper::onShowCmp(int state, const std::string& des) {
  if (state == 0) {
    onShowCmpNative();
  } else if (state == 1 && des.size() >= kConsentMinLength) {
    onCMPOK(des);
  }
}

void AdAudioHelper::onShowCmpNative() {
  for (auto& [type, provider] : listAdUse_) provider->onShowCmpNative();
}

void AdAudioHelper::onCMPOK(const std::string& iABTCv2String) {
  placement_keys::kIabTcv2.set(iABTCv2String);
  for (auto& [type, provider] : listAdUse_) provider->onCMPOK(iABTCv2String);
}
