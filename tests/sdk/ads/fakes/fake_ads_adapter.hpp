#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/android/ad_network_script.hpp"
#include "platform/android/simulated_ad_network.hpp"
#include "sdk/ads/ads_base.hpp"

namespace ads_fakes {

using LoadAnswer = platform::android::LoadAnswer;
using ShowAnswer = platform::android::ShowAnswer;
using FakeAdsScript = platform::android::AdNetworkScript;

// A thin network adapter on the ad contract over one ad network of the simulated phone,
// which answers as its script says: the tests' adapter, on the same simulated plugins as the
// game. It passes each answer on through the SDK's callback queue, as a bridge does (inside
// the request when the script is synchronous), keeps the loaded states of the ad contract
// from them, and counts every request and writes each into `calls` ("loadFull",
// "showGift", ...). Only the interstitial and rewarded formats and the normal banner are
// served; the banner fails unless `bannerFills` says otherwise.
class FakeAdsAdapter : public rodove::sdk::AdsBase {
  // First, so that `script` below can be the network's own.
  std::unique_ptr<platform::android::SimulatedAdNetwork> network_;

 public:
  explicit FakeAdsAdapter(int type, FakeAdsScript script = {});

  // The network's script: changes take effect at the next request.
  FakeAdsScript& script;
  int initCalls = 0;
  int awakeCalls = 0;
  int fullLoadCalls = 0;
  int giftLoadCalls = 0;
  int fullShowCalls = 0;
  int giftShowCalls = 0;
  std::vector<std::string> calls;
  // The paid values the network reported, in micros.
  std::vector<std::int64_t> paidValues;
  // A banner show answers AD_LOAD_OK (and tells the facade it loaded) instead of
  // AD_LOAD_FAIL (telling it of the failure), through the SDK's callback queue as the other
  // answers.
  bool bannerFills = false;
  int bannerShowCalls = 0;

  platform::android::SimulatedAdNetwork& network() { return *network_; }
  // Ends the interstitial or rewarded ad left open by ShowAnswer::StaysOpen.
  void endFull(rodove::sdk::AD_State state = rodove::sdk::AD_State::AD_CLOSE);
  void endGift(bool rewarded, rodove::sdk::AD_State state = rodove::sdk::AD_State::AD_CLOSE);
  // Marks an ad as loaded without a request.
  void setFullLoaded(bool loaded);
  void setGiftLoaded(bool loaded);

  std::string getname() override;
  void tryLoadBanner() override;
  void loadBanner(rodove::sdk::AdCallBack cb) override;
  bool showBanner(int pos, int width, rodove::sdk::AdCallBack cb, float dxCenter,
                  bool highP) override;
  void hideBanner() override;
  void destroyBanner() override;
  // Recorded, then answered as the contract's defaults do.
  bool showCollapseBanner(const std::string& placement, int pos, int width, float dxCenter,
                          rodove::sdk::AdCallBack cb) override;
  void hideCollapseBanner() override;
  bool showRectBanner(int pos, float width, float dxCenter, float dyVertical,
                      rodove::sdk::AdCallBack cb) override;
  void hideRectBanner() override;
  void clearCurrFull() override;
  void tryLoadFull() override;
  void loadFull(rodove::sdk::AdCallBack cb) override;
  bool showFull(rodove::sdk::AdCallBack cb) override;
  void clearCurrGift() override;
  void tryloadGift() override;
  void loadGift(rodove::sdk::AdCallBack cb) override;
  bool showGift(rodove::sdk::AdCallBack cb) override;
  void InitAds() override;
  void AdsAwake() override;
  int getFullLoaded() override;
  int getGiftLoaded() override;

 private:
  using Format = platform::android::SimulatedAdNetwork::Format;
  // The network's answers to `cb` on the main thread: through the callback queue (at once
  // inside the request when the script is synchronous), `onAnswer` first; nothing once this
  // adapter is gone.
  platform::android::SimulatedAdNetwork::Listener relay(
      rodove::sdk::AdCallBack cb, std::function<void(rodove::sdk::AD_State)> onAnswer = {});
  // The paid values to `paidValues`, on the main thread.
  platform::android::SimulatedAdNetwork::PaidListener relayPaid();
  void load(Format format, rodove::sdk::AdCallBack cb);
};

}  // namespace ads_fakes
