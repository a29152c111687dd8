#pragma once

#include <string>
#include <vector>

#include "sdk/ads/ads_base.hpp"

namespace ads_fakes {

// How a fake network answers a load.
enum class LoadAnswer {
  Ok,      // loaded: AD_LOAD_OK
  Fail,    // AD_LOAD_FAIL
  OkWait,  // AD_LOAD_OK_WAIT, and nothing more
  Late,    // AD_LOAD_OK after `lateSeconds` of real time
  Never,   // keeps the callback and never answers
};

// How a fake network answers a show.
enum class ShowAnswer {
  Closes,     // started: AD_SHOW, (reward state,) AD_CLOSE
  StaysOpen,  // started: AD_SHOW only; the test ends it with endFull / endGift
  Fails,      // started, then AD_SHOW_FAIL
  Refused,    // showFull / showGift return false: nothing is shown, no callback
};

struct FakeAdsScript {
  // InitAds sets isEnable.
  bool enableOnInit = true;
  LoadAnswer fullLoad = LoadAnswer::Ok;
  LoadAnswer giftLoad = LoadAnswer::Ok;
  ShowAnswer fullShow = ShowAnswer::Closes;
  ShowAnswer giftShow = ShowAnswer::Closes;
  // The rewarded ad's reward state before it closes.
  bool rewardEarned = true;
  // Answers come from AdsProcessCB at the next drain, as a real network's do; synchronous
  // ones are called before the request returns.
  bool synchronous = false;
  float lateSeconds = 1.0f;
  // What getFullLoaded / getGiftLoaded report while an ad is loaded (2: high-priority floor).
  int loadedValue = 1;
};

// A network adapter on the ad contract whose answers follow a script. Counts every request
// and writes each into `calls` ("loadFull", "showGift", ...). Only the interstitial and
// rewarded formats and the normal banner (always failing) are scripted.
class FakeAdsAdapter : public rodove::sdk::AdsBase {
 public:
  explicit FakeAdsAdapter(int type, FakeAdsScript script = {});

  FakeAdsScript script;
  int initCalls = 0;
  int awakeCalls = 0;
  int fullLoadCalls = 0;
  int giftLoadCalls = 0;
  int fullShowCalls = 0;
  int giftShowCalls = 0;
  std::vector<std::string> calls;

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
  // Calls `cb` with the states in order, now or from the queue as the script says; nothing
  // when `cb` is empty or this adapter is gone by then.
  void deliver(rodove::sdk::AdCallBack cb, std::vector<rodove::sdk::AD_State> states,
               float delaySeconds = 0.0f);
  void answerLoad(LoadAnswer answer, bool& loaded, bool& loading, rodove::sdk::AdCallBack cb);
  bool answerShow(ShowAnswer answer, bool& loaded, rodove::sdk::AdCallBack cb,
                  std::vector<rodove::sdk::AD_State> middle);
};

}  // namespace ads_fakes
