#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Scene;
}

// The receiver of the native side's messages to the scene object "GameAdsHelperBridge". What
// stands here: the consent event with its "no dialog" notice, and the application's trips to
// the background and back, which drive the ad facade's background watchdog. The app-open-ad
// and consent message handlers complete the class. Messages arrive on the main thread
// through the engine's message bus.
class GameAdsHelperBridge : public engine::Component {
 public:
  // The name the native side addresses.
  static constexpr const char* kObjectName = "GameAdsHelperBridge";
  // How long after the return to the foreground an ad that went with the application to the
  // background must have reported its end (real seconds).
  static constexpr double kCloseCheckSeconds = 2.0;

  // The first bridge created; null when there is none.
  static GameAdsHelperBridge* Instance();
  // Creates the bridge on its own object, kept across scene loads.
  static GameAdsHelperBridge& CreateInScene(engine::Scene& scene);

  // The consent answer: a state and its detail text.
  static engine::Event<int, std::string>& CBRequestGDPR();
  // The consent dialog will not be shown: the listeners hear state 0 with "0".
  static void onNotShowCMP();

  // "gameIsResignActive": a show in progress (watchdog state 1) went to the background (2).
  void gameIsResignActive(const std::string& text);
  // "gameIsBecomeActive": each show that went to the background is checked 2 s later.
  void gameIsBecomeActive(const std::string& text);
  void waitCheckAdsCloseErr();

 protected:
  // Registers the instance, names the object and takes the two focus messages.
  void awake() override;
  void onDestroy() override;

 private:
  // Real time of the Android helper's clock: the game's clock may stand still meanwhile.
  engine::Routine checkCloseLater();
};
