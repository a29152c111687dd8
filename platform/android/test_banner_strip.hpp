#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace engine {
class Scene;
class UiRect;
class UiText;
}  // namespace engine

namespace platform::android {

// Where a test banner stands on the screen: the banner position values (top, bottom,
// centre, and top-down drawn at the top), a width in reference pixels (0: the screen's width)
// and a shift of its centre.
struct BannerPlacement {
  int pos = 0;
  float width = 0.0f;
  float height = 90.0f;
  float dxCenter = 0.0f;
  float dyVertical = 0.0f;
};

// A simulated ad plugin's banner: a strip at its place over the game, naming the network and
// the ad unit. One strip per banner kind of a plugin; shown and hidden as the plugin is
// told. Main thread.
class TestBannerStrip : public engine::Component {
 public:
  static constexpr int kTop = 0;
  static constexpr int kBottom = 1;
  static constexpr int kCenter = 2;

  // A hidden strip, kept across scene loads as the plugin that owns it is.
  static TestBannerStrip& create(engine::Scene& scene, std::string name);

  void show(const std::string& text, const BannerPlacement& placement);
  void hide();
  bool shown() const;

 private:
  engine::UiText* text_ = nullptr;
  engine::UiRect* strip_ = nullptr;
};

}  // namespace platform::android
