/*
 * Builds the pieces of a level or lobby from its data. A solid becomes one object with a collider
 * and a drawn rectangle of the same size, plus an optional child for its top strip. Scenery shapes
 * are handed on to the shared template code.
 */
#include "match/level/scenery.hpp"

#include <algorithm>
#include <string>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/common/game_layers.hpp"
#include "game/weapon/template_content.hpp"

namespace Battle {
namespace {

// A top strip is drawn just above its box, on the same layer.
constexpr int kTopOrder = 1;

// Returns the renderer so that the caller can still adjust it, as the top strip does with its
// order.
engine::ShapeRenderer& shape(engine::GameObject& o, glm::vec2 size, engine::Color colour,
                             int layer) {
  auto& renderer = o.add<engine::ShapeRenderer>();
  renderer.size = size;
  renderer.color = colour;
  renderer.layer = layer;
  return renderer;
}

}  // namespace

void Scenery::BuildSolids(engine::Scene& scene, engine::Transform& parent,
                          const engine::ContentRecord& data) {
  const int ground = GameLayers::Index(GameLayers::kGround);
  for (const engine::ContentRecord& piece : data.list("solids")) {
    const glm::vec2 size = piece.vec2("size", {0.0f, 0.0f});
    // The size defaults to zero, so a piece that gives none is rejected here as well.
    if (size.x <= 0.0f || size.y <= 0.0f) {
      engine::logError("content " + piece.source() +
                       " is not a box with a positive size; left out");
      continue;
    }
    const glm::vec2 center = piece.vec2("center", {0.0f, 0.0f});
    engine::GameObject& o = scene.create(piece.text("name", "Solid"), &parent);
    o.layer = ground;
    o.setLocalPosition({center.x, center.y, 0.0f});
    o.add<engine::BoxCollider>(engine::BoxShape{.size = size});
    const int layer = piece.integer("layer", kSolidLayer);
    shape(o, size, piece.colour("color", engine::Color::hex(0x4A5A3C)), layer);
    if (!piece.has("top")) continue;
    // The strip is never taller than its box: a box 0.1 high gets a strip of 0.1, not 0.2.
    const float height = std::min(piece.number("topHeight", 0.2f), size.y);
    engine::GameObject& top = scene.create("Top", &o.transform());
    // The offset is from the box's centre. For a box 2 high and a strip of 0.2 it is 0.9, so the
    // strip spans 0.8 to 1.0 and ends flush with the upper edge.
    top.setLocalPosition({0.0f, (size.y - height) / 2.0f, 0.0f});
    shape(top, {size.x, height}, piece.colour("top", engine::Color::white()), layer).order =
        kTopOrder;
  }
}

void Scenery::BuildShapes(engine::GameObject& parent, const engine::ContentRecord& data) {
  template_content::AddShapes(parent, data, "scenery");
}

}  // namespace Battle
