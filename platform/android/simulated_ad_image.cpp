#include "platform/android/simulated_ad_image.hpp"

#include <cstdint>
#include <vector>

#include "engine/render/image.hpp"

namespace platform::android {
namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 100;
constexpr int kBorder = 4;

std::uint8_t channel(float v) {
  return static_cast<std::uint8_t>(v <= 0.0f ? 0 : (v >= 1.0f ? 255 : v * 255.0f + 0.5f));
}

}  // namespace

std::shared_ptr<engine::Image> simulatedAdImage(engine::Color brand, engine::Color accent) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth * kHeight * 4));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      engine::Color c = brand;
      const bool border =
          x < kBorder || y < kBorder || x >= kWidth - kBorder || y >= kHeight - kBorder;
      // A band rising to the right through the middle.
      const int band = y - (kHeight - x * kHeight / kWidth);
      const bool inBand = band > -14 && band < 14;
      // Three "words" in the lower part.
      const bool bar = y > 70 && y < 80 && x > 16 && x < 104 && (x - 16) % 30 < 24;
      if (border || bar) {
        c = engine::Color::white();
      } else if (inBand) {
        c = accent;
      }
      std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kWidth + x) * 4)];
      p[0] = channel(c.r);
      p[1] = channel(c.g);
      p[2] = channel(c.b);
      p[3] = 255;
    }
  }
  return engine::Image::fromRgba(kWidth, kHeight, rgba);
}

}  // namespace platform::android
