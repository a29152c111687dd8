#include "engine/physics/contact_tracker.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_listener.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_world_impl.hpp"

namespace engine {

bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider* a = colliderOf(fixtureA);
  const Collider* b = colliderOf(fixtureB);
  return a && b && Layers::collides(a->layer(), b->layer());
}

std::uint64_t ContactTracker::keyOf(const Collider& a, const Collider& b) {
  // Instance ids are negative; their magnitudes are unique serial numbers.
  auto serialA = static_cast<std::uint32_t>(-a.instanceId());
  auto serialB = static_cast<std::uint32_t>(-b.instanceId());
  if (serialA > serialB) std::swap(serialA, serialB);
  return (std::uint64_t{serialA} << 32) | serialB;
}

Handle<GameObject> ContactTracker::bodyObjectOf(const Collider& c) {
  Body* body = c.body();
  if (!body || &body->gameObject() == &c.gameObject()) return {};
  return body->gameObject().handle();
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider* a = colliderOf(contact->GetFixtureA());
  Collider* b = colliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  auto [it, added] = pairs_.try_emplace(keyOf(*a, *b));
  Pair& pair = it->second;
  if (added) {
    pair.a = a->handleAs<Collider>();
    pair.b = b->handleAs<Collider>();
    pair.trigger = trigger;
  }
  if (pair.touching++ > 0) return;
  pair.fresh = true;
  pending_.push_back({trigger ? Kind::TriggerEnter : Kind::CollisionEnter, pair.a, pair.b,
                      bodyObjectOf(*a), bodyObjectOf(*b)});
}

void ContactTracker::EndContact(b2Contact* contact) {
  Collider* a = colliderOf(contact->GetFixtureA());
  Collider* b = colliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  auto it = pairs_.find(keyOf(*a, *b));
  if (it == pairs_.end()) return;
  Pair& pair = it->second;
  if (--pair.touching > 0) return;
  pending_.push_back({pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, pair.a, pair.b,
                      bodyObjectOf(*a), bodyObjectOf(*b)});
  pairs_.erase(it);
}

void ContactTracker::tellObject(GameObject& object, Kind kind, Collider& other) {
  // Indexed: a listener may add components to this object.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    auto* listener = dynamic_cast<ContactListener*>(c);
    if (!listener) continue;
    switch (kind) {
      case Kind::TriggerEnter:
        listener->onTriggerEnter(other);
        break;
      case Kind::TriggerStay:
        listener->onTriggerStay(other);
        break;
      case Kind::TriggerExit:
        listener->onTriggerExit(other);
        break;
      case Kind::CollisionEnter:
        listener->onCollisionEnter(other);
        break;
      case Kind::CollisionExit:
        listener->onCollisionExit(other);
        break;
    }
  }
}

void ContactTracker::tell(Kind kind, Collider& self, Collider& other, GameObject* bodyObject) {
  tellObject(self.gameObject(), kind, other);
  if (bodyObject && bodyObject != &self.gameObject()) tellObject(*bodyObject, kind, other);
}

void ContactTracker::deliver() {
  // Listeners may end contacts (by disabling or destroying); those events wait in pending_
  // for the next delivery.
  delivering_.swap(pending_);
  for (const Event& e : delivering_) {
    bool enter = e.kind == Kind::TriggerEnter || e.kind == Kind::CollisionEnter;
    auto ready = [&] {
      Collider* a = e.a.get();
      Collider* b = e.b.get();
      return a && b && (!enter || (a->isInWorld() && b->isInWorld()));
    };
    if (!ready()) continue;
    tell(e.kind, *e.a.get(), *e.b.get(), e.bodyObjectA.get());
    // The first side's listeners may have taken either collider out of the world.
    if (!ready()) continue;
    tell(e.kind, *e.b.get(), *e.a.get(), e.bodyObjectB.get());
  }
  delivering_.clear();

  stays_.clear();
  for (auto& [key, pair] : pairs_) {
    if (pair.trigger && !pair.fresh) stays_.emplace_back(pair.a, pair.b);
    pair.fresh = false;
  }
  for (const auto& [handleA, handleB] : stays_) {
    auto ready = [&] {
      Collider* a = handleA.get();
      Collider* b = handleB.get();
      return a && b && a->isInWorld() && b->isInWorld();
    };
    if (!ready()) continue;
    Collider& a = *handleA.get();
    Collider& b = *handleB.get();
    tell(Kind::TriggerStay, a, b, bodyObjectOf(a).get());
    if (!ready()) continue;
    tell(Kind::TriggerStay, b, a, bodyObjectOf(b).get());
  }
}

}  // namespace engine
