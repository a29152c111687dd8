/*
 * Turns poses into affine maps and collider outlines into parts already carried through such a
 * map, appended to a fixed array.
 */
#include "engine/physics/shape_parts.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

Affine2 Pose2D::toAffine() const {
  float c = std::cos(angle);
  float s = std::sin(angle);
  // glm takes columns: x goes to (c, s) and y to (-s, c), so at 90 degrees (1, 0) becomes (0, 1).
  return {glm::mat2(c, s, -s, c), position};
}

void ShapeParts::addBox(const Affine2& map, glm::vec2 center, glm::vec2 halfSize) {
  assert(count < kMax);
  ShapePart& part = parts[count++];
  part.kind = ShapePart::Kind::Polygon;
  // Corners run counter-clockwise before mapping; a mirroring map reverses that winding.
  part.points = {map.apply(center + glm::vec2(-halfSize.x, -halfSize.y)),
                 map.apply(center + glm::vec2(halfSize.x, -halfSize.y)),
                 map.apply(center + glm::vec2(halfSize.x, halfSize.y)),
                 map.apply(center + glm::vec2(-halfSize.x, halfSize.y))};
}

void ShapeParts::addCircle(const Affine2& map, glm::vec2 center, float radius) {
  assert(count < kMax);
  ShapePart& part = parts[count++];
  part.kind = ShapePart::Kind::Circle;
  part.center = map.apply(center);
  // A circle stays a circle: it takes the larger of the two scales.
  float scale = std::max(glm::length(map.linear[0]), glm::length(map.linear[1]));
  // Radius -0.5 under column lengths 2 and 3 gives 1.5.
  part.radius = std::abs(radius) * scale;
}

}  // namespace engine
