#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_rect.hpp"
#include "platform/android/device_profile.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace testing_support {

// The SDK's first scene with its canvas at the reference size: dispatcher, ad facade,
// platform facade and start-up object, the splash off unless a test asks for it. Popups are
// driven as a player would, by taps on their buttons.
class SdkUiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1920, 1080);
    auto profile = platform::android::DeviceProfile::defaults();
    profile.answers = false;
    platform::android::DeviceProfile::install(profile);
    rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
  }

  rodove::sdk::SDKManager& launch(int flagShowSplashLoading = 0) {
    scene().create("AdsHelper").add<rodove::sdk::AdsHelper>();
    rodove::sdk::GameHelper::CreateInScene(scene());
    rodove::sdk::SDKManager& manager = rodove::sdk::SDKManager::CreateInScene(scene());
    manager.flagShowSplashLoading = flagShowSplashLoading;
    step();
    return manager;
  }

  // A press and release on the middle of the button, one frame each; false when the button
  // is not shown.
  bool tap(const engine::UiButton* button) {
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    const engine::ScreenRect r = button->gameObject().get<engine::UiRect>()->screenRect();
    const glm::vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    engine::Input::injectPointerDown(at);
    step();
    engine::Input::injectPointerUp(at);
    step();
    return true;
  }

  // The analytics events logged so far (queued: no analytics hub runs here).
  static std::vector<std::string> events() {
    std::vector<std::string> names;
    for (const auto& e : rodove::sdk::DUViviriv::listWaitLog) names.push_back(e.nameevent);
    return names;
  }
};

}  // namespace testing_support
