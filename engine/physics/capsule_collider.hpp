#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

enum class CapsuleAxis { Vertical, Horizontal };

struct CapsuleShape {
  // The whole capsule's width and height before the object's scale; the rounded ends have
  // a diameter of the smaller side across the axis.
  glm::vec2 size{0.5f, 1.0f};
  CapsuleAxis axis = CapsuleAxis::Vertical;
  glm::vec2 offset{0.0f};
  bool isTrigger = false;
  float friction = kDefaultFriction;
};

// A box with a half circle on each end (a fighter's body): made of two circles and a box.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(CapsuleShape shape = {});

  glm::vec2 size() const { return size_; }
  void setSize(glm::vec2 size);
  CapsuleAxis axis() const { return axis_; }

 protected:
  void describe(const Affine2& map, ShapeParts& out) const override;

 private:
  glm::vec2 size_;
  CapsuleAxis axis_;
};

}  // namespace engine
