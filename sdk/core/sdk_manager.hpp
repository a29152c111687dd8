#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "sdk/core/analytics/media_source_type.hpp"
#include "sdk/core/level_pass_status.hpp"
#include "sdk/core/promo/more_game_ob.hpp"

namespace engine {
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace rodove::sdk {

class SplashLoadingCtr;
class PopupNoConnectionCtr;
class RatePopupCtl;
class UpdateGameController;

// The SDK's start-up object: launch bookkeeping (launch count, install version, new day, play
// time, the attribution source read back), the splash, the first-open-ad wait and the wait
// popup around interstitials, the connection gate and the rate, update and no-connection
// popups, the delayed login log and notification set-up, the more-games list and the level
// hooks that feed analytics and the event log. One instance, kept across scene loads; a second
// one destroys itself. Nothing here throws to its callers: a missing facade, popup or resource
// is logged and the operation does nothing. Main thread.
class SDKManager final : public engine::Component {
 public:
  // The registered instance, or null when none exists.
  static SDKManager* Instance();
  // Raised once the splash has finished.
  static engine::Event<>& CBFinishloadDing();
  // The retention event was logged in this process.
  static bool isLogRetenrion;

  // The start-up object on an object kept across scene loads, with the SDK canvas its popups
  // open under (CanvasLoading, canvasUpdate, PopupShowFirstAds) and the SDK's popup templates.
  static SDKManager& CreateInScene(engine::Scene& scene);

  // Called with true when an ad starts that freezes the game and with false when it ends;
  // empty unless the game sets it.
  std::function<void(bool)> CBPauseGame;
  // 0 no splash, 1 this object opens the splash, other values: another object finishes it.
  int flagShowSplashLoading = 1;
  std::string YandexAdsAndroid = "1;6.1.0.0";
  std::string BigoAdsAndroi = "1;3;4.1.2;4.1.2.0";
  bool isAdCanvasSandbox = false;
  // Silences the engine's log below errors at start-up.
  bool isDisableLog = false;
  bool isAddandroidgms = false;
  // Parents of the update popup and the splash; the wait popup (its parent also holds the
  // no-connection and rate popups; its second child is an extra waiting indicator).
  engine::Handle<engine::GameObject> canvasUpdate;
  engine::Handle<engine::GameObject> CanvasLoading;
  engine::Handle<engine::GameObject> PopupShowFirstAds;
  engine::Handle<SplashLoadingCtr> splashLoadingCtr;
  engine::Handle<PopupNoConnectionCtr> PopupLoseConnection;
  engine::Handle<RatePopupCtl> ratePopControl;
  std::function<void(std::shared_ptr<engine::Image>)> _cb;
  engine::Handle<UpdateGameController> updateGameController;
  std::vector<MoreGameOb> listMoreGame;
  // Seconds spent waiting for the first-open ad; 10000 once the wait is over.
  float tcheckFirstShow = 0.0f;
  bool isAdsShowFirsted = true;
  float tpreCheck = -1.0f;
  // Above 0 while an ad has frozen the game clock; counts frames.
  int flagTimeScale = 0;
  // This launch is the first of a new calendar day.
  bool flagNewDay = false;
  bool isAllowShowFirstOpen = true;
  // Frames left before the wait popup hides itself; 0 idle.
  int isShowWaitShowfull = 0;
  // 1 while the wait popup shows before a first-open interstitial.
  int stateShowFirstAds = 0;
  float timeCount4ShowFirstAds = 0.0f;
  // Total seconds of level play, stored.
  int totalTimePlayGame = 0;
  // Launch count including this one.
  int counSessionGame = 0;
  MediaSourceType mediaType = MediaSourceType::UnKnown;
  std::string mediaCampain;
  std::string fontReplace;
  float fontSize = 1.0f;
  float lineSpacing = 1.0f;
  // Minutes: the local time at which the online time was read, and that online time; -1
  // until known.
  int timeWhenGetOnline = -1;
  int timeOnline = -1;
  // 1 while a level is open (between the level hooks), stored.
  int statusCheckFollowPlay = 0;
  // Seconds of play of the open level.
  float duarationPlayLv = 0.0f;

  void onSplashFinishLoding(bool isSetAllowShowFirstOpen);
  // A native app-open ad of the first open was shown.
  void onFirstAdShow();
  // An ad that freezes the game starts (true) or ends (false): the game's clock, the start-up
  // object's flagTimeScale and its CBPauseGame when set. Works without a start-up object.
  static void freezeForAd(bool frozen);
  bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
  // The game's connection gate: true when online, or offline on an early launch at a low
  // level; else the no-connection popup opens and the answer is false.
  bool checkConnection(const std::string& title, const std::string& msg);
  bool showRate();
  bool isShowRate(int level) const;
  void showWait4ShowFull();
  void showWaitCommon();
  void closeWaitShowFull();
  // True while the wait popup is up, for an ad or a common wait.
  bool isWaitPopupUp() const;
  // Hides the wait popup whatever its countdown.
  void hideWaitPopup();
  void onPlayGame(int lv, LevelPassStatus statusplay, const std::string& where,
                  const std::string& mode, TypeDif type);
  void onEndGame(LevelPassStatus stateEnd, const std::string& where);
  void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                  const std::string& title, const std::string& des);
  void saveMoreGame();
  void loadMoreGame();
  void downMoreGame();
  // Captures the screen at the end of this frame and hands the image to `cb` (null when the
  // capture failed).
  void Screenshot(std::function<void(std::shared_ptr<engine::Image>)> cb);
  bool isShowSplash() const;
  // Does nothing: the game sets its own frame rate.
  void changeFrameRate() {}
  void ShowCMPiOS();

 protected:
  // Creation: the launch bookkeeping (see sdk_manager.cpp).
  void awake() override;
  // The first frame: device id line, first-open decision, splash, login log, notifications,
  // retention, the level left open, consent.
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onLowMemory() override;
  void onDestroy() override;

 private:
  bool isNewDay();
  void stepFirstOpenWait(float frameTime);
  void stepFrozenClockGuard();
  void showPopupNotConnection(const std::string& title, const std::string& msg);
  void setFrozen(bool frozen);
  engine::Routine loginLog();
  engine::Routine notificationSetUp();
  engine::Routine captureAtEndOfFrame();

  bool primary_ = false;
};

}  // namespace rodove::sdk
