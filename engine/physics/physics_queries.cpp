#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/physics_world_impl.hpp"

namespace engine {
namespace {

// World units. An unbounded ray (an infinite distance) is cut here.
constexpr float kMaxRayDistance = 1.0e4f;
// World units: the smallest half side of a query box.
constexpr float kMinQueryHalfSize = 1.0e-4f;

bool finite(glm::vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

bool wanted(const b2Fixture* fixture, LayerMask mask) {
  const Collider* c = colliderOf(fixture);
  return c && Layers::contains(mask, c->layer());
}

struct Ray {
  b2Vec2 from;
  b2Vec2 to;
  glm::vec2 direction;
  float length;
};

std::optional<Ray> makeRay(glm::vec2 origin, glm::vec2 direction, float distance) {
  if (!finite(origin) || !finite(direction) || std::isnan(distance) || distance <= 0.0f) {
    return std::nullopt;
  }
  float len = glm::length(direction);
  if (!(len > 1.0e-6f)) return std::nullopt;
  glm::vec2 dir = direction / len;
  float length = std::min(distance, kMaxRayDistance);
  return Ray{toNative(origin), toNative(origin + dir * length), dir, length};
}

// Where a ray walk looks: the still colliders' tree, or the world's broad phase without them.
struct StillTree {
  const StillColliders& still;
  template <class Callback>
  void rayCast(Callback* callback, const b2RayCastInput& input) const {
    still.tree().RayCast(callback, input);
  }
  // Null for a proxy the walk looks through.
  b2Fixture* fixture(int32 proxy) const { return still.fixture(proxy); }
};

struct WorldTree {
  const b2BroadPhase& broadPhase;
  template <class Callback>
  void rayCast(Callback* callback, const b2RayCastInput& input) const {
    broadPhase.RayCast(callback, input);
  }
  b2Fixture* fixture(int32 proxy) const {
    b2Fixture* f = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture;
    const Collider* c = colliderOf(f);
    return c && c->isStill() ? nullptr : f;  // met in the still colliders' walk
  }
};

// One walk of a broad-phase tree per ray, the way b2World::RayCast walks it, but with the
// layer checked before any shape test and a start inside a fixture found on the same walk
// (Box2D's own ray tests report no hit for a ray that starts inside a shape).
//
// `report(hit, fraction)` gets each wanted fixture the ray meets, a start inside
// as fraction 0 with the hit at the origin against the ray, and returns the fraction to clip
// the ray to (0 ends the walk; as in Box2D).
template <class Tree, class Report>
class RayWalk {
 public:
  RayWalk(const Tree& tree, const Ray& ray, LayerMask mask, Report& report)
      : tree_(tree), ray_(ray), mask_(mask), report_(report) {}

  // Walks the ray up to `reach` of its length; returns how far it may still go after.
  float run(float reach) {
    b2RayCastInput input;
    input.p1 = ray_.from;
    input.p2 = ray_.to;
    input.maxFraction = reach;
    reach_ = reach;
    tree_.rayCast(this, input);
    return reach_;
  }

  // Called by the tree for each proxy whose box the ray crosses.
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    b2Fixture* fixture = tree_.fixture(proxyId);
    if (!fixture || !wanted(fixture, mask_)) return input.maxFraction;  // look through it
    Collider* collider = colliderOf(fixture);
    if (fixture->TestPoint(input.p1)) {
      return clip(report_(RayHit{collider, fromNative(input.p1), -ray_.direction, 0.0f}, 0.0f));
    }
    b2RayCastOutput output;
    // The collider's shapes are polygons and circles: one child each.
    if (!fixture->RayCast(&output, input, 0)) return input.maxFraction;
    const b2Vec2 point = (1.0f - output.fraction) * input.p1 + output.fraction * input.p2;
    return clip(report_(RayHit{collider, fromNative(point), fromNative(output.normal),
                               output.fraction * ray_.length},
                        output.fraction));
  }

 private:
  float clip(float fraction) {
    reach_ = std::min(reach_, fraction);
    return fraction;
  }

  const Tree& tree_;
  const Ray& ray_;
  LayerMask mask_;
  Report& report_;
  float reach_ = 1.0f;
};

// The still colliders first; the world's broad phase only when the mask takes a layer that
// holds other colliders, and only as far as the still ones left the ray.
template <class Report>
void walkRay(const b2World& world, const StillColliders& still, const Ray& ray, LayerMask mask,
             Report report) {
  const float reach = RayWalk(StillTree{still}, ray, mask, report).run(1.0f);
  if (reach <= 0.0f || (mask & still.movingLayers()) == 0) return;
  const WorldTree others{world.GetContactManager().m_broadPhase};
  RayWalk(others, ray, mask, report).run(reach);
}

// Collects the colliders overlapping a query shape, each once, into a sink: a caller's
// span (stops when full) or a vector.
template <class Sink>
class OverlapQuery final : public b2QueryCallback {
 public:
  OverlapQuery(const b2Shape& shape, LayerMask mask, Sink& sink)
      : shape_(shape), mask_(mask), sink_(sink) {
    identity_.SetIdentity();
  }
  bool ReportFixture(b2Fixture* fixture) override {
    if (!wanted(fixture, mask_)) return true;
    Collider* c = colliderOf(fixture);
    if (sink_.has(c)) return true;
    if (!b2TestOverlap(&shape_, 0, fixture->GetShape(), 0, identity_,
                       fixture->GetBody()->GetTransform())) {
      return true;
    }
    return sink_.add(c);
  }

 private:
  const b2Shape& shape_;
  LayerMask mask_;
  Sink& sink_;
  b2Transform identity_;
};

struct SpanSink {
  std::span<Collider*> out;
  int count = 0;
  bool has(Collider* c) const {
    return std::find(out.begin(), out.begin() + count, c) != out.begin() + count;
  }
  bool add(Collider* c) {
    out[static_cast<std::size_t>(count++)] = c;
    return static_cast<std::size_t>(count) < out.size();
  }
};

struct VectorSink {
  std::vector<Collider*>& out;
  bool has(Collider* c) const { return std::find(out.begin(), out.end(), c) != out.end(); }
  bool add(Collider* c) {
    out.push_back(c);
    return true;
  }
};

template <class Sink>
void queryShape(const b2World& world, const b2Shape& shape, LayerMask mask, Sink& sink) {
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  shape.ComputeAABB(&box, identity, 0);
  OverlapQuery<Sink> query(shape, mask, sink);
  world.QueryAABB(&query, box);
}

std::optional<b2PolygonShape> boxShape(glm::vec2 center, glm::vec2 size, float angleDegrees) {
  if (!finite(center) || !finite(size) || !std::isfinite(angleDegrees)) {
    logWarning("physics: box query with a non-finite centre, size or angle finds nothing");
    return std::nullopt;
  }
  glm::vec2 half = glm::max(glm::abs(size) * 0.5f, glm::vec2(kMinQueryHalfSize));
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, toNative(center), glm::radians(angleDegrees));
  box.m_radius = 0.0f;  // the query is the exact box, without Box2D's polygon skin
  return box;
}

std::optional<b2CircleShape> circleShape(glm::vec2 center, float radius) {
  if (!finite(center) || !std::isfinite(radius)) {
    logWarning("physics: circle query with a non-finite centre or radius finds nothing");
    return std::nullopt;
  }
  b2CircleShape circle;
  circle.m_p = toNative(center);
  circle.m_radius = std::abs(radius);
  return circle;
}

}  // namespace

std::optional<RayHit> PhysicsWorld::rayCast(glm::vec2 origin, glm::vec2 direction, float distance,
                                            LayerMask mask) const {
  std::optional<Ray> ray = makeRay(origin, direction, distance);
  if (!ray) return std::nullopt;
  std::optional<RayHit> nearest;
  walkRay(impl_->world, impl_->still, *ray, mask, [&](const RayHit& hit, float fraction) {
    nearest = hit;
    return fraction;  // only nearer ones from now on; a start inside ends the walk
  });
  return nearest;
}

bool PhysicsWorld::rayHits(glm::vec2 origin, glm::vec2 direction, float distance,
                           LayerMask mask) const {
  std::optional<Ray> ray = makeRay(origin, direction, distance);
  if (!ray) return false;
  bool hit = false;
  walkRay(impl_->world, impl_->still, *ray, mask, [&](const RayHit&, float) {
    hit = true;
    return 0.0f;  // any one will do: the walk ends
  });
  return hit;
}

int PhysicsWorld::rayCastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                             std::span<RayHit> out) const {
  std::optional<Ray> ray = makeRay(origin, direction, distance);
  if (!ray || out.empty()) return 0;
  std::vector<RayHit>& hits = impl_->rayScratch;
  hits.clear();
  walkRay(impl_->world, impl_->still, *ray, mask, [&](const RayHit& hit, float) {
    hits.push_back(hit);
    return 1.0f;  // every hit, to the ray's end
  });
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  // Nearest first, so a collider met through several fixtures keeps its nearest hit.
  std::size_t count = 0;
  for (const RayHit& hit : hits) {
    if (count == out.size()) break;
    auto seen = std::find_if(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(count),
                             [&](const RayHit& h) { return h.collider == hit.collider; });
    if (seen != out.begin() + static_cast<std::ptrdiff_t>(count)) continue;
    out[count++] = hit;
  }
  return static_cast<int>(count);
}

int PhysicsWorld::overlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees, LayerMask mask,
                             std::span<Collider*> out) const {
  if (out.empty()) return 0;
  std::optional<b2PolygonShape> box = boxShape(center, size, angleDegrees);
  if (!box) return 0;
  SpanSink sink{out};
  queryShape(impl_->world, *box, mask, sink);
  return sink.count;
}

int PhysicsWorld::overlapCircle(glm::vec2 center, float radius, LayerMask mask,
                                std::span<Collider*> out) const {
  if (out.empty()) return 0;
  std::optional<b2CircleShape> circle = circleShape(center, radius);
  if (!circle) return 0;
  SpanSink sink{out};
  queryShape(impl_->world, *circle, mask, sink);
  return sink.count;
}

std::vector<Collider*> PhysicsWorld::overlapBoxAll(glm::vec2 center, glm::vec2 size,
                                                   float angleDegrees, LayerMask mask) const {
  std::vector<Collider*> found;
  std::optional<b2PolygonShape> box = boxShape(center, size, angleDegrees);
  if (!box) return found;
  VectorSink sink{found};
  queryShape(impl_->world, *box, mask, sink);
  return found;
}

std::vector<Collider*> PhysicsWorld::overlapCircleAll(glm::vec2 center, float radius,
                                                      LayerMask mask) const {
  std::vector<Collider*> found;
  std::optional<b2CircleShape> circle = circleShape(center, radius);
  if (!circle) return found;
  VectorSink sink{found};
  queryShape(impl_->world, *circle, mask, sink);
  return found;
}

}  // namespace engine
