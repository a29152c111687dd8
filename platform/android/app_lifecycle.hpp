#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Scene;
}

namespace platform::android {

// The application's trips to the background and back on the simulated phone, told to the
// game the way a phone and its helper library tell it: the engine's application pause, and
// the messages "gameIsResignActive" and "gameIsBecomeActive" to the ads bridge; a return
// after the app-open interval the library was configured with also asks for an app-open ad
// ("showOpenAd", HelperLibrary::wantsOpenAdAfter). A trip that is already under way is not
// started again.
//
// What moves it: the window losing and regaining focus (the engine's focus hook of this
// component), the job-control signals of a headless run (app/), or a test calling the two
// operations. Main thread.
class AppLifecycle : public engine::Component {
 public:
  // The component on an object of its own, kept across scene loads.
  static AppLifecycle& CreateInScene(engine::Scene& scene);

  static void toBackground();
  static void toForeground();
  static bool inBackground();

 protected:
  // The window's focus: the phone's background is a window without it.
  void onApplicationFocus(bool focused) override;
};

}  // namespace platform::android
