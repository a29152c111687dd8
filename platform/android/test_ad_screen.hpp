#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"

namespace engine {
class Scene;
class UiButton;
class UiText;
}  // namespace engine

namespace platform::android {

// The full-screen test ad a simulated ad plugin shows over the game: the network's name, the
// ad unit id, a countdown of real time (an ad freezes the game's clock, not the wall), then a
// close button; "reward earned" under a rewarded ad once its countdown ends. Headless nobody
// can press the button, so the screen goes by itself when the countdown ends (the plugin
// closes the ad at that moment too). Main thread.
class TestAdScreen : public engine::Component {
 public:
  struct Settings {
    std::string network;
    std::string adUnitId;
    float seconds = 5.0f;
    bool rewarded = false;
    // In a window: the close button was pressed (the screen is gone by then).
    std::function<void()> onClose{};
  };

  // A new screen over everything else in `scene`.
  static TestAdScreen& open(engine::Scene& scene, Settings settings);

  // Presses the close button, once it is there. For tests and a keyboard.
  void close();
  bool closable() const;

 protected:
  void update() override;

 private:
  void build();
  void refreshCountdown();

  Settings settings_;
  double left_ = 0.0;
  bool ended_ = false;
  bool closing_ = false;
  engine::UiText* countdown_ = nullptr;
  engine::UiText* reward_ = nullptr;
  engine::UiButton* closeButton_ = nullptr;
};

}  // namespace platform::android
