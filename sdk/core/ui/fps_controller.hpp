#pragma once

#include <string>

#include "engine/render/drawable.hpp"

namespace rodove::sdk {

// A frame-time overlay: the smoothed frame time and the frames per second it gives, written
// in yellow over everything at a place given in fractions of the screen. Main thread.
class FPSController : public engine::Drawable {
 public:
  // Drawn over every canvas.
  static constexpr int kLayer = 10000;

  // The text's top-left corner, as fractions of the screen's width and height from its
  // top-left corner.
  float xShow = 0.0f;
  float yShow = 0.5f;
  // Seconds, smoothed: each frame moves it a tenth of the way to that frame's time.
  float deltaTime = 0.0f;

  // "16.7 ms (60 fps)"; empty before the first frame.
  std::string text() const;
  // Letter height in pixels: 5/110 of the screen's height (integer division).
  static int fontSize(int screenHeight);

  void draw(engine::DrawList& list) override;

 protected:
  // Real time: the overlay measures frames, whatever the game's clock does.
  void update() override;
};

}  // namespace rodove::sdk
