#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

struct BoxShape {
  glm::vec2 size{1.0f, 1.0f};  // width and height before the object's scale
  glm::vec2 offset{0.0f};
  bool isTrigger = false;
  float friction = kDefaultFriction;
};

// A rectangle, turned and scaled with its object.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(BoxShape shape = {});

  glm::vec2 size() const { return size_; }
  void setSize(glm::vec2 size);

 protected:
  void describe(const Affine2& map, ShapeParts& out) const override;

 private:
  glm::vec2 size_;
};

}  // namespace engine
