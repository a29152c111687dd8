#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/handle.hpp"

namespace engine {

class Collider;
class GameObject;

// Filters contacts by the layer table and turns Box2D's begin/end callbacks into per-collider
// events. Box2D calls in during the step (world locked) and while fixtures are destroyed; the
// events are only recorded then and handed to the listeners by deliver(), after the step.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Tells the listeners of the events recorded so far, then of the triggers still overlapping.
  void deliver();

 private:
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit, TriggerStay };

  // Two colliders in touch; a capsule touches through up to three fixtures, so touching
  // fixture pairs are counted and the colliders begin at the first and end at the last.
  struct Pair {
    Handle<Collider> a;
    Handle<Collider> b;
    int touching = 0;
    bool trigger = false;
    bool fresh = true;  // began in the last step: no stay for it yet
  };
  struct Event {
    Kind kind;
    Handle<Collider> a;
    Handle<Collider> b;
    // The objects of the bodies the colliders were joined to, when not their own objects.
    Handle<GameObject> bodyObjectA;
    Handle<GameObject> bodyObjectB;
  };

  static std::uint64_t keyOf(const Collider& a, const Collider& b);
  static Handle<GameObject> bodyObjectOf(const Collider& c);
  static void tell(Kind kind, Collider& self, Collider& other, GameObject* bodyObject);
  static void tellObject(GameObject& object, Kind kind, Collider& other);

  std::map<std::uint64_t, Pair> pairs_;
  std::vector<Event> pending_;
  // Kept between deliveries to reuse their storage.
  std::vector<Event> delivering_;
  std::vector<std::pair<Handle<Collider>, Handle<Collider>>> stays_;
};

}  // namespace engine
