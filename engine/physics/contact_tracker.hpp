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

  // Box2D makes no contact between two bodies of which neither is dynamic, yet a trigger on
  // a static or kinematic body (a hazard moved by code, a pickup, a paused fighter) must hear
  // those too. After each step this finds the triggers among such pairs that overlap and
  // records their enters and exits like Box2D's. A pair that only moves between the two kinds
  // (a fighter paused or resumed inside a trigger) is one unbroken contact.
  void sweepStill(b2World& world);
  // Set while a collider takes its fixtures out of the world: the contacts that ends are
  // real exits, not hand-overs to the sweep.
  void setDetaching(bool detaching) { detaching_ = detaching; }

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
    // Sweeps since a still pair got a dynamic side, waiting for Box2D to take it over.
    int waiting = 0;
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

  // Whether a trigger pair whose Box2D contact just ended goes on as a still pair: both
  // bodies are now static or kinematic and enabled, and the shapes still overlap.
  bool staysStill(const b2Contact& contact) const;
  static bool hasDynamicSide(const Pair& pair);

  std::map<std::uint64_t, Pair> pairs_;
  // Overlapping triggers between bodies of which neither is dynamic, by sweepStill.
  std::map<std::uint64_t, Pair> still_;
  std::vector<std::uint64_t> stillSeen_;
  bool detaching_ = false;
  std::vector<Event> pending_;
  // Kept between deliveries to reuse their storage.
  std::vector<Event> delivering_;
  std::vector<std::pair<Handle<Collider>, Handle<Collider>>> stays_;
};

}  // namespace engine
