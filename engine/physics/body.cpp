#include "engine/physics/body.hpp"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/frame_math.hpp"
#include "engine/physics/physics_world_impl.hpp"

namespace engine {
namespace {

b2BodyType toNative(BodyType type) {
  switch (type) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

}  // namespace

Body::Body(BodySettings settings) : settings_(settings) {
  if (!(settings_.mass > 0.0f)) {
    logWarning(fmt::format("physics: body mass {} is not positive; using 1", settings_.mass));
    settings_.mass = 1.0f;
  }
}

// Normally released by onDestroy; here the object's components are being freed, so the
// colliders are not moved anywhere.
Body::~Body() {
  releaseNative(false);
}

b2Body* Body::ensureNative(PhysicsWorld& world) {
  if (native_) return native_;
  world_ = &world;
  lastPose_ = worldPose(transform());
  rememberLocal();
  b2BodyDef def;
  def.type = toNative(settings_.type);
  def.position = engine::toNative(lastPose_.position);
  def.angle = lastPose_.angle;
  def.linearVelocity = engine::toNative(velocity_);
  def.gravityScale = settings_.gravityScale;
  def.fixedRotation = settings_.fixedRotation;
  def.enabled = isActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  native_ = world.native().CreateBody(&def);
  world.addBody(*this);
  updateMass();
  return native_;
}

void Body::releaseNative(bool rehomeColliders) {
  if (!native_ || !world_) return;
  // Colliders still joined go with the native body.
  std::vector<Collider*> joined = colliders_;
  for (Collider* c : joined) c->detach();
  velocity_ = fromNative(native_->GetLinearVelocity());
  world_->native().DestroyBody(native_);
  world_->removeBody(*this);
  native_ = nullptr;
  world_ = nullptr;
  if (!rehomeColliders) return;
  // This body no longer counts (it is destroyed), so each finds the next body up, or stands
  // alone.
  for (Collider* c : joined) {
    if (c->isActiveAndEnabled()) c->attach();
  }
}

void Body::forgetWorld() {
  native_ = nullptr;
  world_ = nullptr;
  colliders_.clear();
}

void Body::onEnable() {
  PhysicsWorld* world = PhysicsWorld::find();
  if (!world) {
    logWarning(fmt::format("physics: no physics world for the body of '{}'", gameObject().name()));
    return;
  }
  ensureNative(*world);
  native_->SetEnabled(true);
  syncFromTransform();
  // Colliders that became active before this body (or that joined a body further up) move
  // to it now.
  for (Collider* c : gameObject().getAllInChildren<Collider>()) {
    if (c->isInWorld() && c->body_ != this && c->gameObject().getInParent<Body>() == this) {
      c->reattach();
    }
  }
}

void Body::onDisable() {
  if (native_) native_->SetEnabled(false);
}

void Body::onDestroy() {
  releaseNative(true);
}

void Body::updateMass() {
  if (!native_ || settings_.type != BodyType::Dynamic) return;
  // Box2D derives mass from the fixtures' areas; keep their centre and spread but scale to
  // the set mass. Rotational inertia is about the centre of mass when scaled.
  native_->ResetMassData();
  b2MassData data;
  native_->GetMassData(&data);
  float centreTerm = b2Dot(data.center, data.center);
  float inertiaAtCentre = data.I - data.mass * centreTerm;
  float scale = data.mass > 0.0f ? settings_.mass / data.mass : 1.0f;
  data.mass = settings_.mass;
  data.I = inertiaAtCentre * scale + data.mass * centreTerm;
  native_->SetMassData(&data);
}

void Body::setType(BodyType type) {
  if (settings_.type == type) return;
  settings_.type = type;
  if (type == BodyType::Static) velocity_ = glm::vec2(0.0f);
  if (!native_) return;
  native_->SetType(toNative(type));
  updateMass();
}

glm::vec2 Body::velocity() const {
  return native_ ? fromNative(native_->GetLinearVelocity()) : velocity_;
}

void Body::setVelocity(glm::vec2 velocity) {
  if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
    logWarning(fmt::format("physics: non-finite velocity for '{}' ignored", gameObject().name()));
    return;
  }
  if (settings_.type == BodyType::Static) return;
  velocity_ = velocity;
  if (native_) native_->SetLinearVelocity(engine::toNative(velocity));
}

void Body::setGravityScale(float scale) {
  settings_.gravityScale = scale;
  if (native_) native_->SetGravityScale(scale);
}

void Body::setFixedRotation(bool fixed) {
  settings_.fixedRotation = fixed;
  if (!native_) return;
  native_->SetFixedRotation(fixed);
  updateMass();
}

void Body::setMass(float mass) {
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    logWarning(fmt::format("physics: mass {} for '{}' refused", mass, gameObject().name()));
    return;
  }
  settings_.mass = mass;
  updateMass();
}

void Body::applyImpulse(glm::vec2 impulse) {
  if (settings_.type != BodyType::Dynamic) return;
  if (!std::isfinite(impulse.x) || !std::isfinite(impulse.y)) {
    logWarning(fmt::format("physics: non-finite impulse for '{}' ignored", gameObject().name()));
    return;
  }
  if (native_) {
    native_->ApplyLinearImpulseToCenter(engine::toNative(impulse), true);
  } else {
    velocity_ += impulse / settings_.mass;
  }
}

glm::vec2 Body::position() const {
  if (native_) return fromNative(native_->GetPosition());
  glm::vec3 p = transform().position();
  return {p.x, p.y};
}

void Body::syncFromTransform() {
  if (!native_ || !native_->IsEnabled()) return;
  Pose2D pose = worldPose(transform());
  if (pose == lastPose_) return;
  const Transform& t = transform();
  if (settings_.type != BodyType::Static && t.localPosition == lastLocalPosition_ &&
      t.localRotation == lastLocalRotation_) {
    // Only a parent moved: the body lives in the world and stays where it is.
    writeToTransform();
    return;
  }
  native_->SetTransform(engine::toNative(pose.position), pose.angle);
  lastPose_ = pose;
  rememberLocal();
}

void Body::rememberLocal() {
  lastLocalPosition_ = transform().localPosition;
  lastLocalRotation_ = transform().localRotation;
}

void Body::writeToTransform() {
  if (!native_ || !native_->IsEnabled() || settings_.type == BodyType::Static) return;
  Transform& t = transform();
  glm::vec3 current = t.position();
  b2Vec2 p = native_->GetPosition();
  t.setPosition({p.x, p.y, current.z});
  if (!settings_.fixedRotation) {
    t.setRotation(glm::angleAxis(native_->GetAngle(), glm::vec3(0.0f, 0.0f, 1.0f)));
  }
  // Read back rather than stored: what the transform holds after the round trip through its
  // parents is what the next step compares against.
  lastPose_ = worldPose(t);
  rememberLocal();
}

}  // namespace engine
