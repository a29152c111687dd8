#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "sdk/ads/ad_state.hpp"
#include "sdk/ads/consent_event.hpp"

namespace engine {
class Scene;
}

// The receiver of the native side's messages to the scene object "GameAdsHelperBridge":
// app-open ads asked for when the application comes back to the foreground, the first-open
// native ad, the paid event of app-open ads, the tracking-permission answer, the trips to
// the background and back, and the consent dialog.
//
// Threads: native code may send from any thread; the engine's message bus hands every
// message to the main thread, and the bridge puts each one on AdsProcessCB before it is
// handled, the consent and tracking answers included (a phone runs those where they arrive).
// One queue keeps the messages in the order they were sent, so a return to the foreground
// is handled before the app-open request that follows it, and every listener of the
// consent answer runs on the main thread.
class GameAdsHelperBridge : public engine::Component {
 public:
  // The name the native side addresses.
  static constexpr const char* kObjectName = "GameAdsHelperBridge";
  // How long after the return to the foreground an ad that went with the application to the
  // background must have reported its end (real seconds).
  static constexpr double kCloseCheckSeconds = 2.0;
  // The level an app-open interstitial is asked for at.
  static constexpr int kOpenAdLevel = 99;
  // The paid event's ad type for app-open ads.
  static constexpr int kPaidTypeOpenAd = 3;

  // The first bridge created; null when there is none.
  static GameAdsHelperBridge* Instance();
  // Creates the bridge on its own object, kept across scene loads.
  static GameAdsHelperBridge& CreateInScene(engine::Scene& scene);

  // The consent answer: state 0 the dialog was shown (or will not be: detail "0"), 1 its
  // result is known (detail: the result text). A later subscriber hears the last answer at
  // once (ConsentEvent).
  static ConsentEvent& CBRequestGDPR();
  // The consent dialog will not be shown: the listeners hear state 0 with "0".
  static void onNotShowCMP();
  // True until a foreground app-open request has got past its checks: the first one is asked
  // for as a splash interstitial.
  static bool isFirst;

  // The messages, by their names. Each is queued on AdsProcessCB and handled at its drain.
  void showOpenAd(const std::string& text);
  void showOpenAdsRe(const std::string& text);
  void onShowOpenNative(const std::string& text);
  void onOpenAdPaidEvent(const std::string& text);
  void requestIDFACallBack(const std::string& text);
  void gameIsResignActive(const std::string& text);
  void gameIsBecomeActive(const std::string& text);
  void AndroidCBOnShowCMP(const std::string& text);
  void iOSCBOnShowCMP(const std::string& text);
  void AndroidCBCMP(const std::string& text);
  void iOSCBCMP(const std::string& text);

  // Their handling, main thread.
  void _showOpenAds(const std::string& text);
  void _showOpenAdsRe(const std::string& text);
  void _onShowOpenNative(const std::string& text);
  // "precision;currency;micros": an AdMob paid event of an app-open ad; any other shape is
  // ignored.
  void _onOpenAdPaidEvent(const std::string& text);
  // A text containing "3" allows tracking; the networks start (once) after the answer.
  void _requestIDFACallBack(const std::string& text);
  // A show in progress (watchdog state 1) went to the background (2).
  void _gameIsResignActive();
  // Each show that went to the background is checked 2 s later.
  void _gameIsBecomeActive();
  // The dialog was shown: remembered for good, and the listeners hear state 0.
  void _onShowCmp(const char* message, const std::string& text);
  // The dialog's result: the listeners hear state 1 with it. The result is the user's
  // consent record, so only its length is logged.
  void _onCmpResult(const char* message, const std::string& text);
  void onshowCmp();
  void waitCheckAdsCloseErr();
  // What the app-open interstitial's end gives back: the game's clock and its pause.
  static void onOpenAdFullState(rodove::sdk::AD_State state);

 protected:
  // Registers the instance, names the object and takes the messages by name.
  void awake() override;
  void onDestroy() override;

 private:
  // Real time of the Android helper's clock: the game's clock may stand still meanwhile.
  engine::Routine checkCloseLater();
  // Puts `handle` on AdsProcessCB, for the bridge in charge when it drains (none: dropped).
  static void queue(std::function<void(GameAdsHelperBridge&)> handle);
};
