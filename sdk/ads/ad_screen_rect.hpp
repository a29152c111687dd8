#pragma once

namespace rodove::sdk {

// A rectangle on the screen in pixels, as a network reports where it drew a banner.
struct AdScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

}  // namespace rodove::sdk
