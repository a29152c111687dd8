#include "sdk/ads/placement/odeeo_ad.hpp"

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "platform/odeeo/audio_ad_unit.hpp"
#include "platform/odeeo/odeeo_sdk.hpp"
#include "sdk/ads/placement/ad_audio_helper.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/sdk_util.hpp"

namespace {

using platform::odeeo::AudioAdUnit;
using platform::odeeo::OdeeoSdk;

const char* boolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

OdeeoAd::OdeeoAd() {
  typeAdAudio = AdAudioType::Odeeo;
}

OdeeoAd::~OdeeoAd() = default;

void OdeeoAd::onStart() {
  // Initialisation failures are the SDK's concern: no ad comes, nothing here changes.
  initFinished_ = OdeeoSdk::onInitializationFinished().subscribe([] {});
  initFailed_ = OdeeoSdk::onInitializationFailed().subscribe([](const std::string&) {});
  initSubscribed_ = true;
  OdeeoSdk::initialize(AppConfig::odeeoAppKey, AppConfig::appid);
  engine::logDebug("mysdk: adau PlayOnDemo init");
}

void OdeeoAd::onCMPOK(const std::string& iABTCv2String) {
  OdeeoSdk::setConsent(true, iABTCv2String);
}

void OdeeoAd::onApplicationPause(bool paused) {
  OdeeoSdk::onApplicationPause(paused);
}

void OdeeoAd::onDestroy() {
  if (initSubscribed_) {
    OdeeoSdk::onInitializationFinished().unsubscribe(initFinished_);
    OdeeoSdk::onInitializationFailed().unsubscribe(initFailed_);
  }
  initSubscribed_ = false;
}

BaseAdAudio* OdeeoAd::show(engine::UiCanvas* cv, engine::UiRect* rectTf) {
  canvas = cv;
  rect = rectTf;
  if (!cv || !rectTf) return this;
  if (adUnit) {
    adUnit->linkLogoToRect(rectTf, cv, AudioAdUnit::kPositionCustom);
    showOrWait();
  } else {
    createUnit();
    adUnit->linkLogoToRect(rectTf, cv, AudioAdUnit::kPositionCustom);
    engine::logDebug("mysdk: adau PlayOnDemo show create");
  }
  gameObject().setActive(true);
  return this;
}

BaseAdAudio* OdeeoAd::show(int xOffset, int yOffset, int size) {
  engine::logDebug("mysdk: adau PlayOnDemo show2");
  if (adUnit) {
    adUnit->setLogoPosition(canvas, AudioAdUnit::kPositionCustom, xOffset, yOffset, size);
    showOrWait();
  } else {
    createUnit();
    adUnit->setLogoPosition(canvas, AudioAdUnit::kPositionCustom, xOffset, yOffset, size);
    engine::logDebug("mysdk: adau PlayOnDemo show create");
  }
  gameObject().setActive(true);
  return this;
}

BaseAdAudio* OdeeoAd::updatePos(engine::UiCanvas* cv, engine::UiRect* rectTf) {
  if (cv && rectTf && adUnit) adUnit->linkLogoToRect(rectTf, cv, AudioAdUnit::kPositionCustom);
  return this;
}

void OdeeoAd::hideAds() {
  gameObject().setActive(false);
  stateShowAd = kStateIdle;
}

void OdeeoAd::close() {
  if (!adUnit) return;
  adUnit->closeAd();
  adUnit->dispose();
  adUnit.reset();
}

void OdeeoAd::showOrWait() {
  if (isAdOk) {
    engine::logDebug("mysdk: adau PlayOnDemo show show");
    stateShowAd = kStateShowing;
    adUnit->showAd();
    tShowAds = rodove::sdk::SdkUtil::CurrentTimeMilis();
  } else {
    engine::logDebug("mysdk: adau PlayOnDemo show wait");
    stateShowAd = kStateWaiting;
  }
}

void OdeeoAd::createUnit() {
  adUnit = std::make_unique<AudioAdUnit>(AudioAdUnit::kTypeAudioLogo);
  adUnit->setProgressBarColor(engine::Color::white());
  adUnit->setActionButtonDelay(kActionButtonDelay);
  adUnit->setVisualizationColors(engine::Color::white(), engine::Color::white());
  AudioAdUnit::Listener& on = adUnit->listener;
  on.availabilityChanged = [this](bool available) { onAvailabilityChanged(available); };
  on.show = [this] { onAdShow(); };
  on.close = [this] { onAdClose(); };
  on.click = [] { engine::logDebug("mysdk: adau PlayOnDemo AdOnClick Callback"); };
  on.reward = [](float amount) {
    engine::logDebug(fmt::format("mysdk: adau PlayOnDemo AdOnRewarded Callback with {}", amount));
  };
  on.impression = [] { engine::logDebug("mysdk: adau PlayOnDemo AdOnImpression Callback"); };
  stateShowAd = kStateWaiting;
}

void OdeeoAd::onAvailabilityChanged(bool available) {
  engine::logDebug(fmt::format("mysdk: adau PlayOnDemo AdOnAvailabilityChanged Callback={}",
                               boolText(available)));
  if (available && stateShowAd == kStateWaiting) {
    engine::logDebug("mysdk: adau PlayOnDemo AdOnAvailabilityChanged show");
    stateShowAd = kStateShowing;
    adUnit->showAd();
    tShowAds = rodove::sdk::SdkUtil::CurrentTimeMilis();
    isAdOk = false;
  } else if (available) {
    engine::logDebug(fmt::format(
        "mysdk: adau PlayOnDemo AdOnAvailabilityChanged change flag isok stateAdAvaiable={}",
        stateShowAd));
    isAdOk = true;
  } else {
    isAdOk = false;
  }
}

void OdeeoAd::onAdShow() {
  engine::logDebug("mysdk: adau PlayOnDemo AdOnShow Callback");
  if (AdAudioHelper* helper = AdAudioHelper::Instance()) helper->onShowAd(this);
}

void OdeeoAd::onAdClose() {
  engine::logDebug("mysdk: adau PlayOnDemo AdOnClose Callback");
  if (stateShowAd == kStateShowing) stateShowAd = kStateIdle;
  if (AdAudioHelper* helper = AdAudioHelper::Instance()) helper->onCloseAd(this);
}
