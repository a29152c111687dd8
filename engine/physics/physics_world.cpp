#include "engine/physics/physics_world.hpp"

#include <algorithm>
#include <cassert>

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world_impl.hpp"

namespace engine {
namespace {
PhysicsWorld* g_world = nullptr;
}  // namespace

PhysicsWorld::Impl::Impl(glm::vec2 gravity)
    : world(toNative(gravity)), seenLayerRevision(Layers::revision()) {
  world.SetContactListener(&tracker);
  world.SetContactFilter(&tracker);
  // Nothing sleeps: a resting fighter must still feel a hazard that moves onto it, and a
  // brawl keeps few enough bodies that sleeping would save little.
  world.SetAllowSleeping(false);
}

PhysicsWorld::PhysicsWorld(glm::vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {
  assert(!g_world && "one physics world at a time");
  g_world = this;
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave before the services go; any left must not reach a dead world.
  for (Collider* c : impl_->colliders) c->forgetWorld();
  for (Body* b : impl_->bodies) b->forgetWorld();
  if (g_world == this) g_world = nullptr;
}

PhysicsWorld& PhysicsWorld::instance() {
  assert(g_world && "no physics world is running");
  return *g_world;
}

PhysicsWorld* PhysicsWorld::find() {
  return g_world;
}

glm::vec2 PhysicsWorld::gravity() const {
  return fromNative(impl_->world.GetGravity());
}

b2World& PhysicsWorld::native() {
  return impl_->world;
}

void PhysicsWorld::addBody(Body& body) {
  impl_->bodies.push_back(&body);
}
void PhysicsWorld::removeBody(Body& body) {
  std::erase(impl_->bodies, &body);
}
void PhysicsWorld::addCollider(Collider& collider) {
  impl_->colliders.push_back(&collider);
}
void PhysicsWorld::removeCollider(Collider& collider) {
  std::erase(impl_->colliders, &collider);
}

void PhysicsWorld::fixedStep(double fixedDelta) {
  Impl& m = *impl_;
  if (Layers::revision() != m.seenLayerRevision) {
    m.seenLayerRevision = Layers::revision();
    for (Collider* c : m.colliders) c->refilter();
  }
  for (Body* b : m.bodies) b->syncFromTransform();
  for (Collider* c : m.colliders) c->syncBeforeStep();
  m.world.Step(static_cast<float>(fixedDelta), kVelocityIterations, kPositionIterations);
  m.tracker.sweepStill(m.world);
  for (Body* b : m.bodies) b->writeToTransform();
}

void PhysicsWorld::afterFixedStep() {
  impl_->tracker.deliver();
}

}  // namespace engine
