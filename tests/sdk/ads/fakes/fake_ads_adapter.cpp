#include "tests/sdk/ads/fakes/fake_ads_adapter.hpp"

#include <thread>
#include <utility>

#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/ads_process_cb.hpp"

namespace ads_fakes {

using platform::android::AdAnswer;
using platform::android::SimulatedAdNetwork;
using rodove::sdk::AD_State;
using rodove::sdk::AdCallBack;

FakeAdsAdapter::FakeAdsAdapter(int type, FakeAdsScript script)
    : network_(std::make_unique<SimulatedAdNetwork>(type, script)), script(network_->script) {
  adsType = type;
}

SimulatedAdNetwork::Listener FakeAdsAdapter::relay(AdCallBack cb,
                                                   std::function<void(AD_State)> onAnswer) {
  return [self = handleAs<FakeAdsAdapter>(), cb = std::move(cb), onAnswer = std::move(onAnswer),
          synchronous = script.synchronous, caller = std::this_thread::get_id()](AdAnswer answer) {
    const auto state = static_cast<AD_State>(answer);
    auto pass = [self, cb, onAnswer, state] {
      if (!self) return;
      if (onAnswer) onAnswer(state);
      if (cb) cb(state);
    };
    if (synchronous && std::this_thread::get_id() == caller) {
      pass();
    } else {
      AdsProcessCB::Enqueue(std::move(pass));
    }
  };
}

SimulatedAdNetwork::PaidListener FakeAdsAdapter::relayPaid() {
  return [self = handleAs<FakeAdsAdapter>()](std::int64_t value) {
    AdsProcessCB::Enqueue([self, value] {
      if (FakeAdsAdapter* adapter = self.get()) adapter->paidValues.push_back(value);
    });
  };
}

void FakeAdsAdapter::load(Format format, AdCallBack cb) {
  const bool full = format == Format::Full;
  bool& loaded = full ? isFullLoaded : isGiftLoaded;
  bool& loading = full ? isFullLoading : isGiftLoading;
  const LoadAnswer answer = full ? script.fullLoad : script.giftLoad;
  const bool later = answer == LoadAnswer::Late || script.latencyMs > 0;
  if (loaded || !later) {
    network_->load(format, relay(std::move(cb)));
  } else {
    // An ad that comes later is loaded when its answer is passed on.
    network_->load(format, relay(std::move(cb), [this, full](AD_State state) {
                     if (state != AD_State::AD_LOAD_OK) return;
                     (full ? isFullLoading : isGiftLoading) = false;
                     (full ? isFullLoaded : isGiftLoaded) = true;
                   }));
  }
  if (loaded) return;
  loaded = network_->hasAd(format);
  loading = !loaded && answer != LoadAnswer::Fail;
}

void FakeAdsAdapter::endFull(AD_State state) {
  network_->end(Format::Full, static_cast<AdAnswer>(state));
}

void FakeAdsAdapter::endGift(bool rewarded, AD_State state) {
  network_->end(Format::Gift, static_cast<AdAnswer>(state), rewarded);
}

void FakeAdsAdapter::setFullLoaded(bool loaded) {
  isFullLoaded = loaded;
  network_->setHasAd(Format::Full, loaded);
}

void FakeAdsAdapter::setGiftLoaded(bool loaded) {
  isGiftLoaded = loaded;
  network_->setHasAd(Format::Gift, loaded);
}

std::string FakeAdsAdapter::getname() {
  return "fake" + std::to_string(adsType);
}

void FakeAdsAdapter::tryLoadBanner() {
  calls.push_back("tryLoadBanner");
}

void FakeAdsAdapter::loadBanner(AdCallBack cb) {
  calls.push_back("loadBanner");
  relay(std::move(cb))(AdAnswer::LoadFail);
}

bool FakeAdsAdapter::showBanner(int, int, AdCallBack cb, float, bool) {
  calls.push_back("showBanner");
  ++bannerShowCalls;
  const bool fills = bannerFills;
  relay(std::move(cb), [this, fills](AD_State) {
    if (!advhelper) return;
    if (fills) {
      advhelper->onBannerLoadOk(adsType);
    } else {
      advhelper->onBannerLoadFail(adsType);
    }
  })(fills ? AdAnswer::LoadOk : AdAnswer::LoadFail);
  return fills;
}

void FakeAdsAdapter::hideBanner() {
  calls.push_back("hideBanner");
}

void FakeAdsAdapter::destroyBanner() {
  calls.push_back("destroyBanner");
}

bool FakeAdsAdapter::showCollapseBanner(const std::string& placement, int pos, int width,
                                        float dxCenter, AdCallBack cb) {
  calls.push_back("showCollapseBanner " + placement);
  return AdsBase::showCollapseBanner(placement, pos, width, dxCenter, std::move(cb));
}

void FakeAdsAdapter::hideCollapseBanner() {
  calls.push_back("hideCollapseBanner");
}

bool FakeAdsAdapter::showRectBanner(int pos, float width, float dxCenter, float dyVertical,
                                    AdCallBack cb) {
  calls.push_back("showRectBanner");
  return AdsBase::showRectBanner(pos, width, dxCenter, dyVertical, std::move(cb));
}

void FakeAdsAdapter::hideRectBanner() {
  calls.push_back("hideRectBanner");
}

void FakeAdsAdapter::clearCurrFull() {
  calls.push_back("clearCurrFull");
  setFullLoaded(false);
}

void FakeAdsAdapter::tryLoadFull() {
  // Logged as loadFull; with no callback the answer goes nowhere, but the flags still follow the
  // script.
  loadFull(nullptr);
}

void FakeAdsAdapter::loadFull(AdCallBack cb) {
  calls.push_back("loadFull");
  ++fullLoadCalls;
  cbFullLoad = cb;
  load(Format::Full, std::move(cb));
}

bool FakeAdsAdapter::showFull(AdCallBack cb) {
  calls.push_back("showFull");
  ++fullShowCalls;
  if (script.fullShow != ShowAnswer::Refused) cbFullShow = cb;
  network_->setPaidListener(relayPaid());
  if (!network_->show(Format::Full, relay(std::move(cb)))) return false;
  isFullLoaded = false;
  return true;
}

void FakeAdsAdapter::clearCurrGift() {
  calls.push_back("clearCurrGift");
  setGiftLoaded(false);
}

void FakeAdsAdapter::tryloadGift() {
  loadGift(nullptr);
}

void FakeAdsAdapter::loadGift(AdCallBack cb) {
  calls.push_back("loadGift");
  ++giftLoadCalls;
  cbGiftLoad = cb;
  load(Format::Gift, std::move(cb));
}

bool FakeAdsAdapter::showGift(AdCallBack cb) {
  calls.push_back("showGift");
  ++giftShowCalls;
  if (script.giftShow != ShowAnswer::Refused) cbGiftShow = cb;
  isRewardCom = script.rewardEarned;
  network_->setPaidListener(relayPaid());
  if (!network_->show(Format::Gift, relay(std::move(cb)))) return false;
  isGiftLoaded = false;
  return true;
}

void FakeAdsAdapter::InitAds() {
  calls.push_back("InitAds");
  ++initCalls;
  if (script.enableOnInit) isEnable = true;
}

void FakeAdsAdapter::AdsAwake() {
  ++awakeCalls;
}

int FakeAdsAdapter::getFullLoaded() {
  // With loadedValue 2, this gives 2 while an ad is loaded and 0 otherwise.
  return isFullLoaded ? script.loadedValue : 0;
}

int FakeAdsAdapter::getGiftLoaded() {
  return isGiftLoaded ? script.loadedValue : 0;
}

}  // namespace ads_fakes
