/*
 * Gathers contacts between fixtures into enter, stay and exit events between colliders, and holds
 * them back until the step is over. The Box2D callbacks count touching fixtures per collider pair
 * in pairs_, while sweepStill keeps in still_ the overlapping triggers between bodies that are not
 * dynamic. A trigger pair whose bodies change kind passes from one map to the other without an
 * event. Both sides record into pending_, which deliver tells first before it draws the stays from
 * the two maps. The sweep belongs between the step and deliver, or its enters and exits are told a
 * step late.
 */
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

// Box2D asks this before it makes a contact; sweepStill asks it too, because an area query does
// not consult the contact filter. A fixture without a collider collides with nothing.
bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider* a = colliderOf(fixtureA);
  const Collider* b = colliderOf(fixtureB);
  return a && b && Layers::collides(a->layer(), b->layer());
}

// Gives the same key whichever side comes first: ids -7 and -3 become serials 7 and 3, which are
// swapped, so the key holds 3 in its high half and 7 in its low half.
std::uint64_t ContactTracker::keyOf(const Collider& a, const Collider& b) {
  // Instance ids are negative; their magnitudes are unique serial numbers.
  auto serialA = static_cast<std::uint32_t>(-a.instanceId());
  auto serialB = static_cast<std::uint32_t>(-b.instanceId());
  if (serialA > serialB) std::swap(serialA, serialB);
  return (std::uint64_t{serialA} << 32) | serialB;
}

// Empty when the collider has no body or sits on the body's own object, so that object is not told
// twice. Events store the result because a collider can leave its body before its exit is told.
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
  const std::uint64_t key = keyOf(*a, *b);
  auto [it, added] = pairs_.try_emplace(key);
  Pair& pair = it->second;
  if (added) {
    pair.a = a->handleAs<Collider>();
    pair.b = b->handleAs<Collider>();
    pair.trigger = trigger;
  }
  // A second or third fixture pair takes the count from 1 to 2 or from 2 to 3 and records nothing;
  // the rise from 0 is what begins the contact.
  if (pair.touching++ > 0) return;
  // The sweep had the pair while neither side was dynamic: the contact goes on unbroken.
  if (auto still = still_.find(key); still != still_.end()) {
    still_.erase(still);
    pair.fresh = false;
    return;
  }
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
  // Both sides turned static or kinematic inside the trigger: the sweep carries it on.
  if (pair.trigger && staysStill(*contact)) {
    pair.fresh = false;
    pair.waiting = 0;
    // The reference points into pairs_, so the pair is copied before the erase. If Box2D takes the
    // contact up again, BeginContact makes a new entry that counts from 0.
    still_.insert_or_assign(it->first, pair);
    pairs_.erase(it);
    return;
  }
  pending_.push_back({pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, pair.a, pair.b,
                      bodyObjectOf(*a), bodyObjectOf(*b)});
  pairs_.erase(it);
}

bool ContactTracker::hasDynamicSide(const Pair& pair) {
  for (const Collider* c : {pair.a.get(), pair.b.get()}) {
    if (c && c->body() && c->body()->type() == BodyType::Dynamic) return true;
  }
  return false;
}

bool ContactTracker::staysStill(const b2Contact& contact) const {
  if (detaching_) return false;
  const b2Fixture* fa = contact.GetFixtureA();
  const b2Fixture* fb = contact.GetFixtureB();
  const b2Body* a = fa->GetBody();
  const b2Body* b = fb->GetBody();
  if (a->GetType() == b2_dynamicBody || b->GetType() == b2_dynamicBody) return false;
  if (!a->IsEnabled() || !b->IsEnabled()) return false;
  // Box2D ends a contact both after a change of body type and when the shapes have parted; testing
  // the present poses tells the two apart.
  return b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, a->GetTransform(), b->GetTransform());
}

void ContactTracker::sweepStill(b2World& world) {
  stillSeen_.clear();
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (!fixture->IsSensor()) continue;
      Collider* self = colliderOf(fixture);
      if (!self) continue;
      auto visit = [&](b2Fixture* other) {
        b2Body* otherBody = other->GetBody();
        // Returning true lets the query go on. Pairs with a dynamic body are left to Box2D's own
        // contacts.
        if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return true;
        Collider* found = colliderOf(other);
        if (!found || found == self || !ShouldCollide(fixture, other)) return true;
        if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, body->GetTransform(),
                           otherBody->GetTransform())) {
          return true;
        }
        const std::uint64_t key = keyOf(*self, *found);
        stillSeen_.push_back(key);
        // Two triggers find each other from both sides, and several fixtures of one collider give
        // the same key, so the first find alone records an enter. Repeated keys in stillSeen_ do
        // not disturb the binary search.
        auto [it, added] = still_.try_emplace(key);
        if (added) {
          it->second = {self->handleAs<Collider>(), found->handleAs<Collider>(), 1, true, true};
          pending_.push_back({Kind::TriggerEnter, it->second.a, it->second.b, bodyObjectOf(*self),
                              bodyObjectOf(*found)});
        }
        it->second.waiting = 0;
        return true;
      };
      struct Query final : b2QueryCallback {
        decltype(visit)& call;
        explicit Query(decltype(visit)& c) : call(c) {}
        bool ReportFixture(b2Fixture* other) override { return call(other); }
      } query(visit);
      world.QueryAABB(&query, fixture->GetAABB(0));
    }
  }
  std::sort(stillSeen_.begin(), stillSeen_.end());
  for (auto it = still_.begin(); it != still_.end();) {
    if (std::binary_search(stillSeen_.begin(), stillSeen_.end(), it->first)) {
      ++it;
      continue;
    }
    Pair& pair = it->second;
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    // A side became dynamic: Box2D begins its own contact within two steps when the shapes
    // still overlap, and takes the pair over without a new enter.
    constexpr int kHandOverSteps = 2;
    // The count is compared before it is raised: at 0 and 1 the pair is kept, and at 2, on the
    // third such sweep, it falls through to the exit.
    if (a && b && a->isInWorld() && b->isInWorld() && hasDynamicSide(pair) &&
        pair.waiting++ < kHandOverSteps) {
      ++it;
      continue;
    }
    pending_.push_back({Kind::TriggerExit, pair.a, pair.b,
                        a ? bodyObjectOf(*a) : Handle<GameObject>{},
                        b ? bodyObjectOf(*b) : Handle<GameObject>{}});
    it = still_.erase(it);
  }
}

void ContactTracker::tellObject(GameObject& object, Kind kind, Collider& other) {
  // Indexed: a listener may add components to this object.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    auto* listener = componentCast<ContactListener>(c);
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
    // Handles are resolved anew before each telling, since an earlier listener may have destroyed
    // a collider. An enter also needs both in the world; an exit does not, because leaving the
    // world is one of its causes.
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

  // The stays are copied out first because a listener can end contacts, which would erase from the
  // maps during the walk. Clearing fresh here gives a new trigger its enter in this delivery and
  // its first stay in the next.
  stays_.clear();
  for (auto* pairs : {&pairs_, &still_}) {
    for (auto& [key, pair] : *pairs) {
      if (pair.trigger && !pair.fresh) stays_.emplace_back(pair.a, pair.b);
      pair.fresh = false;
    }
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
