/*
 * Builds the bar as child objects of one "HealthBar" object and wires them into its SpriteBar,
 * which moves them afterwards. Content values come first and the style fills the gaps. The parts
 * share one layer and take orders 0 to 3: back, follower, fill, pips. The scene makes the objects,
 * and the bar keeps only pointers to them.
 */
#include "game/common/world_bar.hpp"

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/common/sprite_bar.hpp"

namespace Battle {
namespace {

engine::ShapeRenderer& shape(engine::Scene& scene, engine::Transform& parent, const char* name,
                             glm::vec2 offset, glm::vec2 size, engine::Color color, int layer,
                             int order) {
  engine::GameObject& o = scene.create(name, &parent);
  o.setLocalPosition(glm::vec3(offset.x, offset.y, 0.0f));
  auto& drawn = o.add<engine::ShapeRenderer>();
  drawn.size = size;
  drawn.color = color;
  drawn.layer = layer;
  drawn.order = order;
  return drawn;
}

// A strip that empties towards its left end: the drawn rectangle hangs right of a pivot at
// that end, and the pivot is what the bar scales.
engine::Transform& strip(engine::Scene& scene, engine::Transform& bar, const char* name,
                         glm::vec2 size, engine::Color color, int layer, int order) {
  // For a width of 1.4 the pivot sits at -0.7 and the rectangle's centre 0.7 right of it, so the
  // full strip spans -0.7 to 0.7. Scaling the pivot to 0.5 halves both offset and width: it then
  // spans -0.7 to 0.
  engine::GameObject& pivot = scene.create(name, &bar);
  pivot.setLocalPosition(glm::vec3(-size.x * 0.5f, 0.0f, 0.0f));
  shape(scene, pivot.transform(), "Sprite", {size.x * 0.5f, 0.0f}, size, color, layer, order);
  return pivot.transform();
}

}  // namespace

SpriteBar& BuildWorldBar(engine::Scene& scene, engine::GameObject& root,
                         const engine::ContentRecord& data, const WorldBarStyle& style) {
  const glm::vec2 size = data.vec2("size", style.size);
  const int layer = data.integer("layer", 12);
  engine::GameObject& o = scene.create("HealthBar", &root.transform());
  const glm::vec2 offset = data.vec2("offset", style.offset);
  o.setLocalPosition(glm::vec3(offset.x, offset.y, 0.0f));
  const float border = data.number("border", style.border);
  shape(scene, o.transform(), "Back", {0.0f, 0.0f}, size + glm::vec2(border * 2.0f),
        data.colour("backColor", engine::Color{0.08f, 0.08f, 0.1f, 0.85f}), layer, 0);
  auto& bar = o.add<SpriteBar>();
  // Without a follower shrinkBar stays null, and SpriteBar's update returns at once.
  if (style.follower) {
    bar.shrinkBar =
        &strip(scene, o.transform(), "Shrink", size,
               data.colour("shrinkColor", engine::Color{1.0f, 0.9f, 0.6f, 1.0f}), layer, 1);
  }
  bar.fillbar = &strip(scene, o.transform(), "Fill", size,
                       data.colour("fillColor", style.fillColor), layer, 2);
  bar.shrinkTime = data.number("shrinkTime", bar.shrinkTime);
  const float pip = data.number("pipSize", 0.18f);
  const float gap = data.number("pipGap", 0.26f);
  const engine::Color pipColor = data.colour("pipColor", engine::Color{0.95f, 0.8f, 0.25f, 1.0f});
  for (int i = 0; i < style.lives; ++i) {
    // Centres the row on the bar: with a gap of 0.26, three lives sit at -0.26, 0 and 0.26, two at
    // -0.13 and 0.13.
    const float x = (static_cast<float>(i) - static_cast<float>(style.lives - 1) * 0.5f) * gap;
    auto& drawn = shape(scene, o.transform(), "Life", {x, size.y * 0.5f + pip}, {pip, pip},
                        pipColor, layer, 3);
    drawn.kind = engine::ShapeKind::Circle;
    // Added from left to right, so UpdateLife hides the rightmost pips first.
    bar.lifeObjs.push_back(&drawn.gameObject());
  }
  return bar;
}

}  // namespace Battle
