#include "engine/ui/ui_image.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <glm/vec2.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/ui_painter.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {
namespace {

// Corners per full turn of a radial fill; enough for a smooth edge at phone sizes.
constexpr int kRadialSegments = 48;
constexpr float kTwoPi = 6.28318530718f;

void paintRadial(UiPainter& painter, const ScreenRect& r, float amount, Color color) {
  const glm::vec2 center(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  const glm::vec2 radius(r.width * 0.5f, r.height * 0.5f);
  const int segments = std::max(1, static_cast<int>(std::ceil(amount * kRadialSegments)));
  // Fans of at most a quarter turn each stay convex.
  constexpr int kPerFan = kRadialSegments / 4;
  auto at = [&](float turn) {
    const float angle = turn * kTwoPi;
    return center + glm::vec2(std::sin(angle) * radius.x, std::cos(angle) * radius.y);
  };
  // On the stack: a dial is painted every frame.
  std::array<glm::vec2, kPerFan + 2> fan;
  fan[0] = center;
  for (int first = 0; first < segments; first += kPerFan) {
    const int last = std::min(segments, first + kPerFan);
    std::size_t n = 1;
    for (int i = first; i <= last; ++i) {
      fan[n++] = at(std::min(amount, static_cast<float>(i) / kRadialSegments));
    }
    painter.fillPolygon(std::span<const glm::vec2>(fan.data(), n), color);
  }
}

}  // namespace

void UiImage::setNativeSize() {
  auto* rect = get<UiRect>();
  if (!sprite || !rect) return;
  rect->size = {static_cast<float>(sprite->width()), static_cast<float>(sprite->height())};
}

void UiImage::paint(UiPainter& painter, const ScreenRect& r) const {
  if (sprite) {
    painter.drawImage(sprite, r, color());
    return;
  }
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  switch (fill) {
    case Fill::Whole:
      painter.fillRect(r, color());
      return;
    case Fill::Horizontal:
      if (amount > 0.0f)
        painter.fillRect(ScreenRect{r.x, r.y, r.width * amount, r.height}, color());
      return;
    case Fill::Vertical:
      if (amount > 0.0f)
        painter.fillRect(ScreenRect{r.x, r.y, r.width, r.height * amount}, color());
      return;
    case Fill::Radial:
      if (amount > 0.0f) paintRadial(painter, r, amount, color());
      return;
  }
}

}  // namespace engine
