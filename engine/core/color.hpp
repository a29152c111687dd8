#pragma once

#include <cstdint>

namespace engine {

// A straight (not premultiplied) RGBA colour, each channel in [0, 1]. Floats so that fades and
// colour tweens can interpolate without rounding at every step.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  // From 0xRRGGBB and an alpha in [0, 1]; the way colours are written in content files.
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    return Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color white() { return Color{1, 1, 1, 1}; }
  static constexpr Color black() { return Color{0, 0, 0, 1}; }
  static constexpr Color clear() { return Color{0, 0, 0, 0}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
