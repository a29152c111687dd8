#include "engine/render/shape_renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/transform.hpp"

namespace engine {
namespace {

// Where the object's own plane lands in the world: every transform of the chain is affine, so
// three points through it (the origin and the ends of the two axes) place any other, and the
// parents are walked three times a shape instead of once a corner.
struct PlaneToWorld {
  glm::vec2 origin;
  glm::vec2 x;
  glm::vec2 y;

  explicit PlaneToWorld(const Transform& t) {
    const glm::vec3 o = t.transformPoint(glm::vec3{0.0f});
    const glm::vec3 ex = t.transformPoint(glm::vec3{1.0f, 0.0f, 0.0f});
    const glm::vec3 ey = t.transformPoint(glm::vec3{0.0f, 1.0f, 0.0f});
    origin = {o.x, o.y};
    x = glm::vec2{ex.x, ex.y} - origin;
    y = glm::vec2{ey.x, ey.y} - origin;
  }
  glm::vec2 operator()(glm::vec2 local) const { return origin + local.x * x + local.y * y; }
};

}  // namespace

void ShapeRenderer::draw(DrawList& list) {
  const Paint paint{color, space, layer, order};
  const Transform& t = transform();
  switch (kind) {
    case ShapeKind::Rectangle: {
      const PlaneToWorld world(t);
      const glm::vec2 h = size * 0.5f;
      // Through the transform, so parents' rotation and scale apply as they do to children.
      const std::array<glm::vec2, 4> corners = {world({-h.x, -h.y}), world({h.x, -h.y}),
                                                world({h.x, h.y}), world({-h.x, h.y})};
      if (outline > 0.0f) {
        list.outlinePolygon(corners, outline, paint);
      } else {
        list.fillPolygon(corners, paint);
      }
      return;
    }
    case ShapeKind::Circle: {
      const glm::vec3 scale = t.lossyScale();
      const float radius = size.x * 0.5f * std::max(std::abs(scale.x), std::abs(scale.y));
      const glm::vec3 c = t.position();
      const glm::vec2 center{c.x, c.y};
      if (outline > 0.0f) {
        list.outlineCircle(center, radius, outline, paint);
      } else {
        list.fillCircle(center, radius, paint);
      }
      return;
    }
    case ShapeKind::Polygon: {
      const PlaneToWorld world(t);
      corners_.resize(points.size());
      std::transform(points.begin(), points.end(), corners_.begin(), world);
      if (outline > 0.0f) {
        list.outlinePolygon(corners_, outline, paint);
      } else {
        list.fillPolygon(corners_, paint);
      }
      return;
    }
  }
}

}  // namespace engine
