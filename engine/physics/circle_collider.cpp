/*
 * Describes a circle as a single part; a new radius reshapes the fixture in place while the
 * collider is in the world.
 */
#include "engine/physics/circle_collider.hpp"

namespace engine {

CircleCollider::CircleCollider(CircleShape shape)
    : Collider(shape.offset, shape.isTrigger, shape.friction), radius_(shape.radius) {}

void CircleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CircleCollider::describe(const Affine2& map, ShapeParts& out) const {
  out.addCircle(map, offset(), radius_);
}

}  // namespace engine
