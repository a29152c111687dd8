#include "game/projectile/textured_strip.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/transform.hpp"
#include "engine/render/draw_list.hpp"

namespace Battle {
namespace {

// Bands drawn at most, so an absurd repeat count cannot flood the frame.
constexpr int kMaxPieces = 256;
// The darker band of an untextured strip covers this share of each repeat.
constexpr float kBandShare = 0.5f;
constexpr float kBandShade = 0.6f;

engine::Color shaded(engine::Color c) {
  return engine::Color{c.r * kBandShade, c.g * kBandShade, c.b * kBandShade, c.a};
}

}  // namespace

void TexturedStrip::draw(engine::DrawList& list) {
  if (!material) return;
  glm::vec2 from = start;
  glm::vec2 to = end;
  if (!useWorldSpace) {
    const glm::vec2 origin(transform().position());
    const glm::vec2 scale(transform().lossyScale());
    from = origin + from * scale;
    to = origin + to * scale;
  }
  const glm::vec2 along = to - from;
  const float length = glm::length(along);
  if (length <= 0.0f || width <= 0.0f) return;
  const glm::vec2 unit = along / length;
  const float angle = glm::degrees(std::atan2(unit.y, unit.x));
  const engine::Paint paint{.color = material->color, .layer = layer, .order = order};

  // The picture's u runs from the offset to offset + scale over the strip; each whole repeat
  // is one piece, cut where u crosses a whole number.
  const float repeats = material->mainTextureScale.x;
  if (repeats <= 0.0f) {
    list.fillRect((from + to) * 0.5f, {length, width}, angle, paint);
    return;
  }
  const float u0 = material->mainTextureOffset.x;
  const float u1 = u0 + repeats;
  if (!material->mainTexture) list.fillRect((from + to) * 0.5f, {length, width}, angle, paint);
  float u = u0;
  for (int piece = 0; piece < kMaxPieces && u < u1; ++piece) {
    const float next = std::min(std::floor(u) + 1.0f, u1);
    const float a = (u - u0) / repeats * length;
    const float b = (next - u0) / repeats * length;
    const float frac = u - std::floor(u);
    if (material->mainTexture) {
      const float fracEnd = next - std::floor(u);
      list.image(material->mainTexture, from + unit * ((a + b) * 0.5f), {b - a, width}, angle,
                 paint, engine::UvRect{frac, 0.0f, fracEnd, 1.0f});
    } else if (frac < kBandShare) {
      // The band is the first part of each repeat.
      const float bandEnd = std::min(b, a + (kBandShare - frac) / repeats * length);
      engine::Paint band = paint;
      band.color = shaded(material->color);
      band.order = order + 1;
      list.fillRect(from + unit * ((a + bandEnd) * 0.5f), {bandEnd - a, width}, angle, band);
    }
    u = next;
  }
}

}  // namespace Battle
