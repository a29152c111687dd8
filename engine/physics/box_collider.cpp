/*
 * Describes a rectangle as a single box part around the offset.
 */
#include "engine/physics/box_collider.hpp"

#include <glm/common.hpp>

namespace engine {

BoxCollider::BoxCollider(BoxShape shape)
    : Collider(shape.offset, shape.isTrigger, shape.friction), size_(shape.size) {}

void BoxCollider::setSize(glm::vec2 size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::describe(const Affine2& map, ShapeParts& out) const {
  // Half extents, with the sign of the size dropped: a size of (-2, 4) gives (1, 2).
  out.addBox(map, offset(), glm::abs(size_) * 0.5f);
}

}  // namespace engine
