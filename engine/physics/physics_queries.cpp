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

// Fixtures of the wanted layers that contain a point: a ray starting inside one hits it.
// `found` returns whether to go on looking.
template <class Found>
class ContainingQuery final : public b2QueryCallback {
 public:
  ContainingQuery(b2Vec2 point, LayerMask mask, Found& found)
      : point_(point), mask_(mask), found_(found) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (!wanted(fixture, mask_) || !fixture->TestPoint(point_)) return true;
    return found_(*colliderOf(fixture));
  }

 private:
  b2Vec2 point_;
  LayerMask mask_;
  Found& found_;
};

template <class Found>
void queryContaining(const b2World& world, b2Vec2 point, LayerMask mask, Found found) {
  ContainingQuery<Found> query(point, mask, found);
  b2AABB box;
  box.lowerBound = point;
  box.upperBound = point;
  world.QueryAABB(&query, box);
}

class NearestRay final : public b2RayCastCallback {
 public:
  explicit NearestRay(LayerMask mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (!wanted(fixture, mask_)) return -1.0f;  // look through it
    hit_ = {colliderOf(fixture), fromNative(point), fromNative(normal), fraction};
    found_ = true;
    return fraction;  // only nearer ones from now on
  }
  bool found_ = false;
  RayHit hit_;  // distance holds the fraction until the caller scales it

 private:
  LayerMask mask_;
};

class EveryRay final : public b2RayCastCallback {
 public:
  EveryRay(LayerMask mask, float length, std::vector<RayHit>& hits)
      : mask_(mask), length_(length), hits_(hits) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (!wanted(fixture, mask_)) return -1.0f;
    hits_.push_back(
        {colliderOf(fixture), fromNative(point), fromNative(normal), fraction * length_});
    return 1.0f;
  }

 private:
  LayerMask mask_;
  float length_;
  std::vector<RayHit>& hits_;
};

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
  std::optional<RayHit> inside;
  queryContaining(impl_->world, ray->from, mask, [&](Collider& c) {
    inside = RayHit{&c, origin, -ray->direction, 0.0f};
    return false;
  });
  if (inside) return inside;
  NearestRay nearest(mask);
  impl_->world.RayCast(&nearest, ray->from, ray->to);
  if (!nearest.found_) return std::nullopt;
  RayHit hit = nearest.hit_;
  hit.distance *= ray->length;
  return hit;
}

int PhysicsWorld::rayCastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                             std::span<RayHit> out) const {
  std::optional<Ray> ray = makeRay(origin, direction, distance);
  if (!ray || out.empty()) return 0;
  std::vector<RayHit>& hits = impl_->rayScratch;
  hits.clear();
  queryContaining(impl_->world, ray->from, mask, [&](Collider& c) {
    hits.push_back({&c, origin, -ray->direction, 0.0f});
    return true;
  });
  EveryRay every(mask, ray->length, hits);
  impl_->world.RayCast(&every, ray->from, ray->to);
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
