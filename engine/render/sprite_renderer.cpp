#include "engine/render/sprite_renderer.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

void SpriteRenderer::draw(DrawList& list) {
  if (!sprite) return;
  const glm::vec3 position = gameObject().position();
  const glm::vec3 scale = transform().lossyScale();
  const float degrees = glm::degrees(glm::eulerAngles(transform().rotation()).z);
  list.image(sprite, {position.x, position.y}, size * glm::vec2(scale.x, scale.y), degrees,
             Paint{.color = color, .space = DrawSpace::World, .layer = layer, .order = order});
}

}  // namespace engine
