#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

struct CircleShape {
  float radius = 0.5f;  // before the object's scale (the larger of x and y)
  glm::vec2 offset{0.0f};
  bool isTrigger = false;
  float friction = kDefaultFriction;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(CircleShape shape = {});

  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  void describe(const Affine2& map, ShapeParts& out) const override;

 private:
  float radius_;
};

}  // namespace engine
