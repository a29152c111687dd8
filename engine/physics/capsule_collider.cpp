#include "engine/physics/capsule_collider.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

CapsuleCollider::CapsuleCollider(CapsuleShape shape)
    : Collider(shape.offset, shape.isTrigger, shape.friction),
      size_(shape.size),
      axis_(shape.axis) {}

void CapsuleCollider::setSize(glm::vec2 size) {
  size_ = size;
  shapeChanged();
}

void CapsuleCollider::describe(const Affine2& map, ShapeParts& out) const {
  bool vertical = axis_ == CapsuleAxis::Vertical;
  float across = std::abs(vertical ? size_.x : size_.y);
  float along = std::abs(vertical ? size_.y : size_.x);
  float radius = across * 0.5f;
  // A capsule shorter than it is wide is a circle; its straight part shrinks to nothing.
  float straightHalf = std::max(along * 0.5f - radius, 0.0f);
  glm::vec2 axisDir = vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
  glm::vec2 crossDir = vertical ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f, 1.0f);

  // The ends are scaled by the scale across the axis, so a stretched capsule stays one.
  float crossScale = glm::length(map.linear * crossDir);
  float alongScale = glm::length(map.linear * axisDir);
  float maxScale = std::max(crossScale, alongScale);
  float endRadius = maxScale > 0.0f ? radius * crossScale / maxScale : 0.0f;
  out.addCircle(map, offset() + axisDir * straightHalf, endRadius);
  out.addCircle(map, offset() - axisDir * straightHalf, endRadius);
  glm::vec2 half = vertical ? glm::vec2(radius, straightHalf) : glm::vec2(straightHalf, radius);
  out.addBox(map, offset(), half);
}

}  // namespace engine
