#pragma once

#include <string_view>

namespace engine {
class ContentRecord;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

// The pieces of a level or a lobby read from its data (see assets/levels/README.md): solid
// boxes on the "Ground" layer that the fighters stand on and run into, and shapes that are
// only drawn. A piece that does not read is logged with its place in the data and left out.
// Main thread.
class Scenery {
 public:
  // The solids' draw layer: scenery below it is behind them, the fighters (the figures' own
  // layer) are above.
  static constexpr int kSolidLayer = 0;

  // The entries of "solids" under `parent`: each a box with a collider and its colour, and an
  // optional "top" strip of another colour along its upper edge (grass, a rim).
  static void BuildSolids(engine::Scene& scene, engine::Transform& parent,
                          const engine::ContentRecord& data);
  // The entries of "scenery" under `parent`: rectangles, circles and polygons, drawn only.
  static void BuildShapes(engine::GameObject& parent, const engine::ContentRecord& data);
};

}  // namespace Battle
