#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/shape_parts.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class Body;
class PhysicsWorld;

// An axis-aligned box in world units.
struct Bounds {
  glm::vec2 center{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 min() const { return center - size * 0.5f; }
  glm::vec2 max() const { return center + size * 0.5f; }
};

// The default friction of a collider; contacts use the square root of the product of the two.
inline constexpr float kDefaultFriction = 0.4f;

// Base of the collider shapes. A collider joins the nearest Body on its object or a parent,
// placed by the transforms in between (scale included, so a mirrored object mirrors its
// colliders); with no Body it is a static collider of its own. It is in the physics world
// while it is enabled on an active object, on the layer of its object (GameObject::layer).
// Changes of the transforms or of the object's layer are picked up before the next step;
// the setters apply at once. Main thread.
class Collider : public Component {
 public:
  ~Collider() override;

  // Unique among colliders and never equal to an object's instance id: colliders count down
  // from -1 while objects count up from 1.
  int instanceId() const { return instanceId_; }

  // A trigger only reports overlaps (ContactListener::onTrigger...) and never pushes.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  // Centre of the shape in the object's local plane.
  glm::vec2 offset() const { return offset_; }
  void setOffset(glm::vec2 offset);
  float friction() const { return friction_; }

  // The object's layer; one outside 0..31 counts as 0 (and is logged). Inline: every ray
  // asks it of each fixture it passes.
  int layer() const {
    const int l = gameObject().layer;
    return l >= 0 && l < Layers::kCount ? l : outOfRangeLayer(l);
  }
  // Engine-internal: its fixtures are in the world's tree of still colliders.
  bool isStill() const { return still_; }
  // The body this collider is joined to; null when it stands alone or is out of the world.
  Body* body() const { return body_; }
  bool isInWorld() const { return fixtureCount_ > 0; }

  // The world-space box around the shape as the transforms stand now.
  Bounds bounds() const;
  // The point of the shape nearest to `point`; `point` itself when it lies inside.
  glm::vec2 closestPoint(glm::vec2 point) const;

 protected:
  Collider(glm::vec2 offset, bool isTrigger, float friction);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // The shape's pieces, with `map` taking the object's local plane into the target frame.
  // Must give the same number and kinds of pieces every time.
  virtual void describe(const Affine2& map, ShapeParts& out) const = 0;
  // Subclasses call this after a change of their size; the fixtures are reshaped at once.
  void shapeChanged();

 private:
  friend class Body;
  friend class PhysicsWorld;

  int outOfRangeLayer(int l) const;
  void attach();
  void detach();
  void reattach();
  const Transform& frameTransform() const;
  b2Body* frameNative() const;
  ShapeParts partsIn(const Affine2& map) const;
  const Transform& placementFrame() const;
  ShapeParts worldParts() const;
  void reshape(const Affine2& toFrame);
  void applyTrigger();
  // Before a step: follow the transforms, the object's layer and a standalone pose.
  void syncBeforeStep();
  void refilter();
  void forgetWorld();
  // In and out of the world's still colliders (see StillColliders); counted as moving while
  // in the world and out of them.
  void joinStill();
  void leaveStill();

  int instanceId_;
  glm::vec2 offset_;
  bool isTrigger_;
  float friction_;

  PhysicsWorld* world_ = nullptr;
  Body* body_ = nullptr;         // joined body, or
  b2Body* ownNative_ = nullptr;  // the static body of a standalone collider
  std::array<b2Fixture*, ShapeParts::kMax> fixtures_{};
  int fixtureCount_ = 0;
  Affine2 toFrame_;  // the map the fixtures were built with
  int cachedLayer_ = 0;
  Pose2D ownPose_;                        // standalone: the pose the static body was put at
  const Transform* ownParent_ = nullptr;  // standalone: the object's parent when placed
  mutable bool layerWarned_ = false;
  bool still_ = false;
  int stillSteps_ = 0;  // standalone, moving: steps since it last moved
  std::array<std::int32_t, ShapeParts::kMax> stillProxies_{};
};

}  // namespace engine
