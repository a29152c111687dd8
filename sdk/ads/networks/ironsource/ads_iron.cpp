#include "sdk/ads/networks/ironsource/ads_iron.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "platform/ironsource/iron_source_agent.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/ads/networks/ironsource/iron_consent_record.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/sdk_util.hpp"

namespace rodove::sdk {
namespace {

using platform::ironsource::IronSource;

const PrefsKey<int> kAgeChild{"mem_age_child", 0};
// 1 granted, 0 refused, -1 never answered.
const PrefsKey<int> kConsentIron{"mem_ss_consent_ir", -1};
const PrefsKey<int> kShowCmp{"mem_show_CMP", 0};

constexpr int kAdultAge = 13;
constexpr int kConsentGranted = 1;
constexpr int kConsentRefused = 0;
constexpr int kConsentNever = -1;
// The consent dialog's states: 1 its result is known, 0 shown or not to be shown ("0").
constexpr int kCmpResult = 1;
constexpr int kCmpShown = 0;
constexpr const char* kCmpNotShown = "0";

const bool kResetRegistered = engine::Statics::onReset([] {
  AdsIron::isInitAds = false;
  AdsIron::isCallInit = false;
});

}  // namespace

bool AdsIron::isInitAds = false;
bool AdsIron::isCallInit = false;

AdsIron::AdsIron() {
  adsType = AdsHelper::kIron;
  android_app_id = AppConfig::ironSourceAppKey;
}

// The subscriptions stay, as the SDK's do: what they queue finds this adapter gone.
AdsIron::~AdsIron() = default;

AdsBase* AdsIron::create(engine::Scene& scene) {
  return &scene.create("AdsIron").add<AdsIron>();
}

void AdsIron::AdsAwake() {
  // The answer may be raised on any thread: its work waits for the main thread.
  std::weak_ptr<AdsIron*> self = self_;
  GameAdsHelperBridge::CBRequestGDPR().subscribe([self](int state, std::string des) {
    AdsProcessCB::Enqueue([self, state, des = std::move(des)] {
      if (auto adapter = self.lock()) (*adapter)->onShowCmp(state, des);
    });
  });
  isEnable = true;
}

void AdsIron::InitAds() {
  isEnable = true;
  if (isInitAds) return;
  isInitAds = true;
  // Once the SDK's init was called, it stays called: a second subscription and init would
  // double every event.
  if (!isCallInit) isAdsInited = false;
  isAllowInit = true;
  auto& agent = IronSource::Agent();
  agent.setMetaData("do_not_sell", "true");
  const int age = kAgeChild.get();
  age_ = age;
  if (age >= kAdultAge) {
    agent.setMetaData("is_child_directed", "false");
  } else if (age >= kChildAgeFrom && age <= kChildAgeTo) {
    agent.setMetaData("is_child_directed", "true");
    agent.setMetaData("is_deviceid_optout", "true");
    agent.setConsent(false);
  }
  agent.shouldTrackNetworkState(true);
  const int consent = kConsentIron.get();
  if (consent == kConsentGranted) {
    applyConsent(true);
    checkInit();
  } else if (consent != kConsentNever) {
    applyConsent(false);
    checkInit();
  } else if (kShowCmp.get() == 1) {
    checkInit();
  } else {
    startRoutine(WaitInit());
  }
}

bool AdsIron::childDirected() {
  if (!age_) age_ = kAgeChild.get();
  return *age_ >= kChildAgeFrom && *age_ <= kChildAgeTo;
}

void AdsIron::applyConsent(bool granted) {
  IronSource::Agent().setConsent(granted && !childDirected());
}

void AdsIron::onShowCmp(int state, const std::string& des) {
  if (state == kCmpResult) {
    const std::optional<bool> granted = consentRecordGranted(des);
    if (!granted) {
      engine::logWarning("mysdk: ads iron consent record of " + std::to_string(des.size()) +
                         " characters names no decision, taken as refused");
    }
    const bool yes = granted.value_or(false);
    kConsentIron.set(yes ? kConsentGranted : kConsentRefused);
    applyConsent(yes);
  } else if (state == kCmpShown) {
    engine::logDebug("mysdk: ads iron onshow cmp");
    if (des != kCmpNotShown) return;
  } else {
    return;
  }
  if (isAllowInit) {
    checkInit();
  } else {
    startRoutine(Wait4AllowInit());
  }
}

engine::Routine AdsIron::WaitInit() {
  co_await engine::waitRealSeconds(kWaitInitSeconds);
  checkInit();
}

engine::Routine AdsIron::Wait4AllowInit() {
  // The SDK starts only once InitAds has set the privacy metadata.
  co_await engine::waitUntil([this] { return isAllowInit; });
  checkInit();
}

void AdsIron::checkInit() {
  engine::logDebug(std::string("mysdk: ads iron checkInit isCallInit=") +
                   (isCallInit ? "True" : "False"));
  if (isCallInit) return;
  isCallInit = true;
  engine::logDebug("mysdk: ads iron init ads");
  subscribeEvents();
  IronSource::Agent().init(appId);
}

void AdsIron::onApplicationPause(bool paused) {
  IronSource::Agent().onApplicationPause(paused);
}

void AdsIron::onSdkInitializationCompleted() {
  engine::logDebug("mysdk: ads iron SdkInitializationCompletedEvent");
  isAdsInited = true;
  AdsProcessCB::Enqueue(
      [] {
        AdsHelperHooks* facade = AdsHelperHooks::current();
        if (!facade) return;
        facade->loadFull4ThisTurn(false, kPreloadLevel, false, nullptr);
        facade->loadGift4ThisTurn(kPreloadLevel, nullptr);
        facade->onAdsInitSuc();
      },
      kPreloadAfterInitSeconds);
}

void AdsIron::report(AdCallBack& slot, AD_State state) {
  AdCallBack cb = std::exchange(slot, nullptr);
  if (cb) cb(state);
}

void AdsIron::queue(const AdCallBack& cb, AD_State state) {
  if (!cb) return;
  AdsProcessCB::Enqueue([cb, state] { cb(state); });
}

void AdsIron::retryLater(int AdsBase::*tries, void (AdsIron::*tryLoad)()) {
  AdsProcessCB::Enqueue(
      [self = std::weak_ptr<AdsIron*>(self_), tries, tryLoad] {
        if (auto adapter = self.lock()) {
          AdsIron& iron = **adapter;
          iron.*tries += 1;
          (iron.*tryLoad)();
        }
      },
      kRetrySeconds);
}

bool AdsIron::admobHighBannerShows() {
  const AdsHelper* facade = AdsHelper::Instance();
  return facade && facade->isShowBNAdsMobHigh;
}

}  // namespace rodove::sdk
