#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of an object, relative to its parent, and its ordered children.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  // World-space values, composed through the parents.
  glm::vec3 position() const;
  void setPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void setRotation(const glm::quat& world);
  glm::vec3 lossyScale() const;
  glm::vec3 eulerAngles() const;  // degrees
  void setEulerAngles(const glm::vec3& degrees);
  glm::vec3 right() const;
  glm::vec3 up() const;

  glm::vec3 transformPoint(const glm::vec3& local) const;

  // While one is open nothing may move (the render pass: drawables only read the scene), so
  // each object's placement in the world is made once, from its parent's, and every point
  // drawn after goes through it instead of walking the parents again. Main thread; not nested.
  class FrozenPlacements {
   public:
    FrozenPlacements();
    ~FrozenPlacements();
    FrozenPlacements(const FrozenPlacements&) = delete;
    FrozenPlacements& operator=(const FrozenPlacements&) = delete;
  };
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

  Transform* parent() const { return parent_; }
  // Keeps the world position when asked to; re-evaluates the active-in-hierarchy flags.
  void setParent(Transform* parent, bool keepWorldPosition = true);
  Transform* root();

  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  // A direct child by name, or a path of names joined by '/'.
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  bool isChildOf(const Transform& other) const;

 private:
  friend class Scene;
  void detachFromParent();

  // The object's placement in the world as one matrix, made once per FrozenPlacements.
  const glm::mat4& frozenPlacement() const;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable glm::mat4 frozen_{1.0f};
  mutable std::uint64_t frozenPass_ = 0;  // the FrozenPlacements that made frozen_
};

}  // namespace engine
