#include "sdk/ads/placement/billboard_surface.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/draw_list.hpp"

glm::vec2 BillboardSurface::worldCenter() const {
  const glm::vec3 position = gameObject().position();
  return {position.x, position.y};
}

glm::vec2 BillboardSurface::worldSize() const {
  const glm::vec3 scale = transform().lossyScale();
  return size * glm::vec2(std::abs(scale.x), std::abs(scale.y));
}

bool BillboardSurface::holds(glm::vec2 worldPoint) const {
  const glm::vec2 half = worldSize() * 0.5f;
  const glm::vec2 d = worldPoint - worldCenter();
  return std::abs(d.x) <= half.x && std::abs(d.y) <= half.y;
}

void BillboardSurface::draw(engine::DrawList& list) {
  if (!shown || (needsSprite && !sprite)) return;
  const engine::Paint paint{.color = color, .layer = layer, .order = order};
  if (sprite) {
    list.image(sprite, worldCenter(), worldSize(), 0.0f, paint);
  } else {
    list.fillRect(worldCenter(), worldSize(), 0.0f, paint);
  }
}
