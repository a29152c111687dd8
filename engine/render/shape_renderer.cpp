/*
 * Turns a shape's local geometry into world points and hands them to the draw list, filled or
 * outlined. Rectangles and polygons share the path at the end of draw, while circles go out early
 * as a centre and radius.
 */
#include "engine/render/shape_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"

namespace engine {
namespace {

glm::vec2 worldPoint(const Transform& t, glm::vec2 local) {
  const glm::vec3 p = t.transformPoint(glm::vec3{local, 0.0f});
  return {p.x, p.y};
}

}  // namespace

void ShapeRenderer::draw(DrawList& list) {
  const Paint paint{color, space, layer, order};
  const Transform& t = transform();
  std::vector<glm::vec2> corners;
  switch (kind) {
    case ShapeKind::Rectangle: {
      const glm::vec2 h = size * 0.5f;
      // Through the transform, so parents' rotation and scale apply as they do to children.
      corners = {worldPoint(t, {-h.x, -h.y}), worldPoint(t, {h.x, -h.y}), worldPoint(t, {h.x, h.y}),
                 worldPoint(t, {-h.x, h.y})};
      break;
    }
    case ShapeKind::Circle: {
      const glm::vec3 scale = t.lossyScale();
      // A circle stays round under uneven scale by taking the larger axis: size.x 2 with scale (3,
      // 1) gives radius 3. The absolute values keep a mirrored object's radius positive.
      const float radius = size.x * 0.5f * std::max(std::abs(scale.x), std::abs(scale.y));
      const glm::vec2 center = worldPoint(t, {0.0f, 0.0f});
      if (outline > 0.0f) {
        list.outlineCircle(center, radius, outline, paint);
      } else {
        list.fillCircle(center, radius, paint);
      }
      return;
    }
    case ShapeKind::Polygon:
      corners.reserve(points.size());
      for (const glm::vec2& p : points) corners.push_back(worldPoint(t, p));
      break;
  }
  // The outline width is passed on as it is, so the object's scale does not thicken it.
  if (outline > 0.0f) {
    list.outlinePolygon(corners, outline, paint);
  } else {
    list.fillPolygon(corners, paint);
  }
}

}  // namespace engine
