#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/physics/shape_parts.hpp"

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

struct BodySettings {
  BodyType type = BodyType::Dynamic;
  // Multiplies the world's gravity for this body; 0 lets it float.
  float gravityScale = 1.0f;
  // Contacts never turn the body; its object's rotation is left to code.
  bool fixedRotation = false;
  // The whole body's mass whatever the sizes of its colliders, so that an impulse of (0, 5)
  // on a body of mass 1 gives it an upward speed of 5 world units per second.
  float mass = 1.0f;
};

// A rigid body for the object and the colliders on it and on its children. Every setting may
// be changed at any time, before the object is first active too. Main thread.
//
// After each physics step the body's position (and rotation, unless fixed) is written to the
// object's transform. Moving the transform from code teleports the body at the next step; a
// moving body is simulated in world space, so a parent that moves (by code or by its own
// body) does not carry it along.
// Deactivating the object takes the body out of the simulation and keeps its velocity.
class Body : public Component {
 public:
  explicit Body(BodySettings settings = {});
  ~Body() override;

  BodyType type() const { return settings_.type; }
  // A static body stands still (its velocity becomes zero); a kinematic one moves only by its
  // velocity and pushes dynamic bodies without being pushed.
  void setType(BodyType type);

  // World units per second.
  glm::vec2 velocity() const;
  void setVelocity(glm::vec2 velocity);

  float gravityScale() const { return settings_.gravityScale; }
  void setGravityScale(float scale);
  bool fixedRotation() const { return settings_.fixedRotation; }
  void setFixedRotation(bool fixed);
  float mass() const { return settings_.mass; }
  // A mass of 0 or less is refused with a log line.
  void setMass(float mass);

  // Changes the velocity of a dynamic body by impulse / mass at once; others ignore it.
  void applyImpulse(glm::vec2 impulse);

  // Where the physics world has the body (the object's position after each step).
  glm::vec2 position() const;

  // The colliders joined to this body now.
  const std::vector<Collider*>& colliders() const { return colliders_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Collider;
  friend class PhysicsWorld;

  b2Body* ensureNative(PhysicsWorld& world);
  void releaseNative(bool rehomeColliders);
  void updateMass();
  // Before a step: a transform moved by code teleports the body.
  void syncFromTransform();
  void rememberLocal();
  // After a step: the body's pose goes to the transform.
  void writeToTransform();
  // The world is going away before this component.
  void forgetWorld();

  BodySettings settings_;
  glm::vec2 velocity_{0.0f};  // kept here until the native body exists
  b2Body* native_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  Pose2D lastPose_;  // the transform's pose as last written or read by the world
  // The transform's own place at that time, to tell a moved parent from a moved object.
  glm::vec3 lastLocalPosition_{0.0f};
  glm::quat lastLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  std::vector<Collider*> colliders_;
};

}  // namespace engine
