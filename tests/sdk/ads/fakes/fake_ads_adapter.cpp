/*
 * Answers ad requests from a script, so that tests can drive load and show sequences without a
 * real network. A full or gift request logs itself, keeps a copy of its callback and goes through
 * answerLoad or answerShow, which work out the flags and the states to report. Both hand those
 * states to deliver, which calls back directly or through the AdsProcessCB queue. Except for a
 * late load, the flags change during the request, so a queued callback arrives after them.
 */
#include "tests/sdk/ads/fakes/fake_ads_adapter.hpp"

#include <utility>

#include "sdk/ads/ads_process_cb.hpp"

namespace ads_fakes {

using rodove::sdk::AD_State;
using rodove::sdk::AdCallBack;

FakeAdsAdapter::FakeAdsAdapter(int type, FakeAdsScript script) : script(script) {
  adsType = type;
}

void FakeAdsAdapter::deliver(AdCallBack cb, std::vector<AD_State> states, float delaySeconds) {
  if (!cb) return;
  // A positive delay goes through the queue even in synchronous mode.
  if (script.synchronous && delaySeconds <= 0.0f) {
    for (AD_State state : states) cb(state);
    return;
  }
  AdsProcessCB::Enqueue(
      [self = handleAs<FakeAdsAdapter>(), cb = std::move(cb), states = std::move(states)] {
        // The adapter may be destroyed while the item waits; the handle then tests false and the
        // callback is dropped.
        if (!self) return;
        for (AD_State state : states) cb(state);
      },
      delaySeconds);
}

void FakeAdsAdapter::answerLoad(LoadAnswer answer, bool& loaded, bool& loading, AdCallBack cb) {
  // An ad already loaded answers AD_LOAD_OK whatever the script says, so Fail or Never takes
  // effect only when none is loaded.
  if (loaded) {
    deliver(std::move(cb), {AD_State::AD_LOAD_OK});
    return;
  }
  // OkWait and Never leave this flag set, as a load still pending would.
  loading = true;
  switch (answer) {
    case LoadAnswer::Ok:
      loading = false;
      loaded = true;
      deliver(std::move(cb), {AD_State::AD_LOAD_OK});
      break;
    case LoadAnswer::Fail:
      loading = false;
      deliver(std::move(cb), {AD_State::AD_LOAD_FAIL});
      break;
    case LoadAnswer::OkWait:
      deliver(std::move(cb), {AD_State::AD_LOAD_OK_WAIT});
      break;
    case LoadAnswer::Late: {
      // The references point into this adapter, so self is tested before they are written.
      // Wrapping cb also gives deliver a non-empty callback, so the flags change even when the
      // caller passed none.
      auto finish = [self = handleAs<FakeAdsAdapter>(), &loaded, &loading,
                     cb = std::move(cb)](AD_State state) {
        if (!self) return;
        loading = false;
        loaded = true;
        if (cb) cb(state);
      };
      deliver(std::move(finish), {AD_State::AD_LOAD_OK}, script.lateSeconds);
      break;
    }
    case LoadAnswer::Never:
      break;
  }
}

bool FakeAdsAdapter::answerShow(ShowAnswer answer, bool& loaded, AdCallBack cb,
                                std::vector<AD_State> middle) {
  // A refusal leaves the loaded flag alone, so the ad can still be shown later.
  if (answer == ShowAnswer::Refused || !loaded) return false;
  // The ad is used up before any callback runs, even for Fails, so a load requested from a
  // callback starts afresh.
  loaded = false;
  std::vector<AD_State> states;
  switch (answer) {
    case ShowAnswer::Closes:
      states.push_back(AD_State::AD_SHOW);
      // For an earned reward the sequence is AD_SHOW, AD_REWARD_OK, AD_CLOSE.
      states.insert(states.end(), middle.begin(), middle.end());
      states.push_back(AD_State::AD_CLOSE);
      break;
    case ShowAnswer::StaysOpen:
      states.push_back(AD_State::AD_SHOW);
      break;
    case ShowAnswer::Fails:
      states.push_back(AD_State::AD_SHOW_FAIL);
      break;
    case ShowAnswer::Refused:
      break;
  }
  deliver(std::move(cb), std::move(states));
  return true;
}

void FakeAdsAdapter::endFull(AD_State state) {
  deliver(cbFullShow, {state});
}

void FakeAdsAdapter::endGift(bool rewarded, AD_State state) {
  std::vector<AD_State> states;
  // Only a close carries a reward state; with any other state, rewarded is ignored.
  if (state == AD_State::AD_CLOSE) {
    states.push_back(rewarded ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
  }
  states.push_back(state);
  deliver(cbGiftShow, std::move(states));
}

void FakeAdsAdapter::setFullLoaded(bool loaded) {
  isFullLoaded = loaded;
}

void FakeAdsAdapter::setGiftLoaded(bool loaded) {
  isGiftLoaded = loaded;
}

std::string FakeAdsAdapter::getname() {
  return "fake" + std::to_string(adsType);
}

void FakeAdsAdapter::tryLoadBanner() {
  calls.push_back("tryLoadBanner");
}

void FakeAdsAdapter::loadBanner(AdCallBack cb) {
  calls.push_back("loadBanner");
  deliver(std::move(cb), {AD_State::AD_LOAD_FAIL});
}

bool FakeAdsAdapter::showBanner(int, int, AdCallBack cb, float, bool) {
  calls.push_back("showBanner");
  deliver(std::move(cb), {AD_State::AD_LOAD_FAIL});
  return false;
}

void FakeAdsAdapter::hideBanner() {
  calls.push_back("hideBanner");
}

void FakeAdsAdapter::destroyBanner() {
  calls.push_back("destroyBanner");
}

void FakeAdsAdapter::clearCurrFull() {
  calls.push_back("clearCurrFull");
  isFullLoaded = false;
}

void FakeAdsAdapter::tryLoadFull() {
  // Logged as loadFull; with no callback the answer goes nowhere, but the flags still follow the
  // script.
  loadFull(nullptr);
}

void FakeAdsAdapter::loadFull(AdCallBack cb) {
  calls.push_back("loadFull");
  ++fullLoadCalls;
  // Copied here because cb is moved from on the next line.
  cbFullLoad = cb;
  answerLoad(script.fullLoad, isFullLoaded, isFullLoading, std::move(cb));
}

bool FakeAdsAdapter::showFull(AdCallBack cb) {
  calls.push_back("showFull");
  ++fullShowCalls;
  // A scripted refusal keeps the callback of the earlier show, so endFull can still end that one.
  if (script.fullShow != ShowAnswer::Refused) cbFullShow = cb;
  return answerShow(script.fullShow, isFullLoaded, std::move(cb), {});
}

void FakeAdsAdapter::clearCurrGift() {
  calls.push_back("clearCurrGift");
  isGiftLoaded = false;
}

void FakeAdsAdapter::tryloadGift() {
  loadGift(nullptr);
}

void FakeAdsAdapter::loadGift(AdCallBack cb) {
  calls.push_back("loadGift");
  ++giftLoadCalls;
  cbGiftLoad = cb;
  answerLoad(script.giftLoad, isGiftLoaded, isGiftLoading, std::move(cb));
}

bool FakeAdsAdapter::showGift(AdCallBack cb) {
  calls.push_back("showGift");
  ++giftShowCalls;
  if (script.giftShow != ShowAnswer::Refused) cbGiftShow = cb;
  // Set on each call, even when the show is then refused.
  isRewardCom = script.rewardEarned;
  const AD_State reward = script.rewardEarned ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL;
  return answerShow(script.giftShow, isGiftLoaded, std::move(cb), {reward});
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
