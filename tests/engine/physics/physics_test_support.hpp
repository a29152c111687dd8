/*
 * Shared base for the physics tests: a fixture that builds objects in the test scene and steps
 * time by whole fixed steps, and a component that records contacts. A test creates objects, adds a
 * ContactLog where it wants to listen, runs fixedSteps and then reads positions or recorded
 * events.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_listener.hpp"
#include "engine/physics/physics_world.hpp"
#include "tests/support/engine_test.hpp"

namespace physics_test {

// Writes down every contact its object hears, as "kind:other object's name".
class ContactLog : public engine::Component, public engine::ContactListener {
 public:
  // In the order the contacts were heard; repeated contacts add repeated entries.
  std::vector<std::string> events;
  // Runs after each event is written down.
  std::function<void(const std::string& kind, engine::Collider& other)> then;

  void onTriggerEnter(engine::Collider& o) override { note("trigger-enter", o); }
  void onTriggerStay(engine::Collider& o) override { note("trigger-stay", o); }
  void onTriggerExit(engine::Collider& o) override { note("trigger-exit", o); }
  void onCollisionEnter(engine::Collider& o) override { note("collision-enter", o); }
  void onCollisionExit(engine::Collider& o) override { note("collision-exit", o); }

  // Counts exact matches of the whole entry, so "trigger-enter:Crate" does not count
  // "trigger-stay:Crate".
  int count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : events) n += e == entry ? 1 : 0;
    return n;
  }

 private:
  // The entry is stored before the callback runs, so the callback already finds it in events. The
  // test for an unset callback is needed because calling an empty std::function throws.
  void note(const std::string& kind, engine::Collider& other) {
    events.push_back(kind + ":" + other.gameObject().name());
    if (then) then(kind, other);
  }
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  // Frame time that equals the engine's default fixed delta, so one frame makes one step.
  static constexpr double kFixed = engine::Time::kDefaultFixedDelta;

  engine::PhysicsWorld& world() { return engine::PhysicsWorld::instance(); }

  // Frames of exactly one fixed step each.
  void fixedSteps(int count) { stepFrames(count, kFixed); }

  // The position is local: with a parent given, it is relative to that parent. Depth is set to 0.
  engine::GameObject& object(const std::string& name, glm::vec2 at,
                             engine::Transform* parent = nullptr) {
    engine::GameObject& o = scene().create(name, parent);
    o.setLocalPosition({at.x, at.y, 0.0f});
    return o;
  }

  // A static box 40 wide whose top is at y = 0.5.
  engine::GameObject& ground(glm::vec2 center = {0.0f, 0.0f}, glm::vec2 size = {40.0f, 1.0f}) {
    engine::GameObject& g = object("Ground", center);
    g.add<engine::BoxCollider>(engine::BoxShape{.size = size});
    return g;
  }

  // A dynamic 1 x 1 box.
  engine::GameObject& crate(const std::string& name, glm::vec2 at,
                            engine::BodySettings settings = {}) {
    engine::GameObject& c = object(name, at);
    c.add<engine::BoxCollider>();
    c.add<engine::Body>(settings);
    return c;
  }

  // Reads position() and drops z, for comparing with the 2-D coordinates the tests use.
  static glm::vec2 at(const engine::GameObject& o) {
    glm::vec3 p = o.position();
    return {p.x, p.y};
  }
};

}  // namespace physics_test
