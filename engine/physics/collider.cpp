#include "engine/physics/collider.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/frame_math.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_world_impl.hpp"

namespace engine {
namespace {

int g_lastColliderSerial = 0;

// Ids count down from -1 (-1, -2, -3) and start over after a statics reset.
int nextInstanceId() {
  static const bool registered = Statics::onReset([] { g_lastColliderSerial = 0; });
  (void)registered;
  return -(++g_lastColliderSerial);
}

// Solid colliders weigh by area before the body scales them to its mass; triggers weigh
// nothing so that they do not move the centre of mass.
constexpr float kSolidDensity = 1.0f;
// World units. Box2D cannot build a polygon thinner than this (it welds close corners and
// would silently make a 1 x 1 box instead), so thinner sides are widened to it.
constexpr float kMinPolygonSide = 0.01f;

bool finite(glm::vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

glm::vec2 perpendicular(glm::vec2 v) {
  return {-v.y, v.x};
}

// Keeps a mapped box buildable: non-finite corners collapse to the origin, sides shorter
// than the minimum (a zero scale, a zero size) are widened around the same centre.
void sanitize(ShapePart& part) {
  if (part.kind == ShapePart::Kind::Circle) {
    if (!finite(part.center)) part.center = glm::vec2(0.0f);
    if (!std::isfinite(part.radius) || part.radius < 0.0f) part.radius = 0.0f;
    return;
  }
  auto& p = part.points;
  for (glm::vec2& v : p) {
    if (!finite(v)) v = glm::vec2(0.0f);
  }
  // The two edges that leave corner 0; their cross product below is the area of the mapped box.
  glm::vec2 u = p[1] - p[0];
  glm::vec2 v = p[3] - p[0];
  float lu = glm::length(u);
  float lv = glm::length(v);
  float area = std::abs(u.x * v.y - u.y * v.x);
  // Long sides are not enough: a sheared box can be nearly flat. Area over the longer side is the
  // box's height, so with sides of 1 and 1 an area under 0.005 is rebuilt.
  if (lu >= kMinPolygonSide && lv >= kMinPolygonSide &&
      area >= 0.5f * kMinPolygonSide * std::max(lu, lv)) {
    return;
  }
  glm::vec2 centre = (p[0] + p[2]) * 0.5f;
  // The rebuilt box is a true rectangle along u. If u has no length it is laid square to v, which
  // keeps v's direction; if neither has any, it follows the x axis.
  glm::vec2 du = lu > 0.0f ? u / lu : (lv > 0.0f ? perpendicular(v / lv) : glm::vec2(1.0f, 0.0f));
  glm::vec2 dv = perpendicular(du);
  float hu = std::max(lu, kMinPolygonSide) * 0.5f;
  // Uses v's extent across u, not its length, so a slanted box keeps its height. With u = (2, 0)
  // and v = (0, 0) the result is 2 x 0.01.
  float hv = std::max(std::abs(glm::dot(v, dv)), kMinPolygonSide) * 0.5f;
  p = {centre - du * hu - dv * hv, centre + du * hu - dv * hv, centre + du * hu + dv * hv,
       centre - du * hu + dv * hv};
}

// The caller must pass a shape of the part's own kind, since the casts are unchecked.
void setNative(const ShapePart& part, b2Shape* shape) {
  if (part.kind == ShapePart::Kind::Circle) {
    auto* circle = static_cast<b2CircleShape*>(shape);
    circle->m_p = toNative(part.center);
    circle->m_radius = part.radius;
    return;
  }
  b2Vec2 points[4];
  for (int i = 0; i < 4; ++i) points[i] = toNative(part.points[i]);
  // Set builds the convex hull itself, so corners whose order a mirroring scale has reversed are
  // fine.
  static_cast<b2PolygonShape*>(shape)->Set(points, 4);
}

// Inside means q is on the same side of all four edges. Either winding works, and a point on an
// edge (cross product 0) counts as inside.
bool polygonContains(const ShapePart& part, glm::vec2 q) {
  bool anyPositive = false;
  bool anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    glm::vec2 a = part.points[i];
    glm::vec2 e = part.points[(i + 1) % 4] - a;
    glm::vec2 w = q - a;
    float cross = e.x * w.y - e.y * w.x;
    anyPositive |= cross > 0.0f;
    anyNegative |= cross < 0.0f;
  }
  return !(anyPositive && anyNegative);
}

glm::vec2 nearestOnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 q) {
  glm::vec2 e = b - a;
  float len2 = glm::dot(e, e);
  // Clamping keeps the result between the ends; an edge without length yields a instead of
  // dividing by zero.
  float t = len2 > 0.0f ? std::clamp(glm::dot(q - a, e) / len2, 0.0f, 1.0f) : 0.0f;
  return a + e * t;
}

}  // namespace

Collider::Collider(glm::vec2 offset, bool isTrigger, float friction)
    : instanceId_(nextInstanceId()), offset_(offset), isTrigger_(isTrigger), friction_(friction) {}

// Normally out of the world already (onDisable); here the object's components are being
// freed, so nothing but the world is touched.
Collider::~Collider() {
  detach();
}

int Collider::outOfRangeLayer(int l) const {
  // One warning per collider, as the layer is read again before each step.
  if (!layerWarned_) {
    layerWarned_ = true;
    logWarning(fmt::format("physics: '{}' is on layer {}, outside 0..{}; its colliders use 0",
                           gameObject().name(), l, Layers::kCount - 1));
  }
  return Layers::kDefault;
}

void Collider::onEnable() {
  attach();
}
void Collider::onDisable() {
  detach();
}
void Collider::onDestroy() {
  detach();
}

const Transform& Collider::frameTransform() const {
  return body_ ? body_->transform() : transform();
}

b2Body* Collider::frameNative() const {
  return body_ ? body_->native_ : ownNative_;
}

// Building, reshaping and the world queries all get their parts here, so they see the same
// cleaned-up shape.
ShapeParts Collider::partsIn(const Affine2& map) const {
  ShapeParts parts;
  describe(map, parts);
  for (int i = 0; i < parts.count; ++i) sanitize(parts.parts[i]);
  return parts;
}

void Collider::attach() {
  if (world_) return;
  PhysicsWorld* world = PhysicsWorld::find();
  if (!world) {
    logWarning(
        fmt::format("physics: no physics world for the collider of '{}'", gameObject().name()));
    return;
  }
  world_ = world;
  b2Body* target = nullptr;
  if (Body* body = gameObject().getInParent<Body>()) {
    target = body->ensureNative(*world);
    body_ = body;
  } else {
    ownPose_ = worldPose(transform());
    ownParent_ = transform().parent();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toNative(ownPose_.position);
    def.angle = ownPose_.angle;
    ownNative_ = world->native().CreateBody(&def);
    target = ownNative_;
  }
  toFrame_ = mapIntoFrame(transform(), frameTransform());
  cachedLayer_ = layer();
  ShapeParts parts = partsIn(toFrame_);
  for (int i = 0; i < parts.count; ++i) {
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape* shape = parts.parts[i].kind == ShapePart::Kind::Circle
                         ? static_cast<b2Shape*>(&circle)
                         : static_cast<b2Shape*>(&polygon);
    setNative(parts.parts[i], shape);
    b2FixtureDef def;
    def.shape = shape;
    def.density = isTrigger_ ? 0.0f : kSolidDensity;
    def.friction = friction_;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures_[i] = target->CreateFixture(&def);
  }
  fixtureCount_ = parts.count;
  world->addCollider(*this);
  world->impl_->still.countMoving(cachedLayer_);
  stillSteps_ = 0;
  // Placed where it stands: a standalone collider is still until it moves.
  if (ownNative_) joinStill();
  if (body_) {
    body_->colliders_.push_back(this);
    body_->updateMass();
  }
}

void Collider::detach() {
  if (!world_) return;
  if (isInWorld()) {
    if (still_) leaveStill();
    world_->impl_->still.uncountMoving(cachedLayer_);
  }
  ContactTracker& tracker = world_->impl_->tracker;
  tracker.setDetaching(true);
  if (body_) {
    if (b2Body* native = body_->native_) {
      for (int i = 0; i < fixtureCount_; ++i) native->DestroyFixture(fixtures_[i]);
    }
    std::erase(body_->colliders_, this);
    Body* body = body_;
    body_ = nullptr;
    body->updateMass();
  } else if (ownNative_) {
    world_->native().DestroyBody(ownNative_);
    ownNative_ = nullptr;
  }
  tracker.setDetaching(false);
  fixtures_ = {};
  fixtureCount_ = 0;
  world_->removeCollider(*this);
  world_ = nullptr;
}

// Looks for the body above afresh; a collider that is not active just stays out.
void Collider::reattach() {
  detach();
  if (isActiveAndEnabled()) attach();
}

void Collider::forgetWorld() {
  still_ = false;
  world_ = nullptr;
  body_ = nullptr;
  ownNative_ = nullptr;
  fixtures_ = {};
  fixtureCount_ = 0;
}

void Collider::joinStill() {
  StillColliders& index = world_->impl_->still;
  index.add({fixtures_.data(), static_cast<std::size_t>(fixtureCount_)},
            {stillProxies_.data(), static_cast<std::size_t>(fixtureCount_)});
  index.uncountMoving(cachedLayer_);
  still_ = true;
}

void Collider::leaveStill() {
  StillColliders& index = world_->impl_->still;
  index.remove({stillProxies_.data(), static_cast<std::size_t>(fixtureCount_)});
  index.countMoving(cachedLayer_);
  still_ = false;
  stillSteps_ = 0;
}

void Collider::reshape(const Affine2& toFrame) {
  // Its boxes change: out of the still colliders, back once it stands still again.
  if (still_) leaveStill();
  toFrame_ = toFrame;
  ShapeParts parts = partsIn(toFrame);
  // Same number and kinds of pieces as when built: the fixtures are reshaped in place, so
  // touching contacts carry on (no false exit and enter).
  for (int i = 0; i < fixtureCount_ && i < parts.count; ++i) {
    setNative(parts.parts[i], fixtures_[i]->GetShape());
  }
  if (body_) body_->updateMass();
  // Re-fits the broad-phase boxes to the new shapes.
  b2Body* native = frameNative();
  native->SetTransform(native->GetPosition(), native->GetAngle());
}

void Collider::shapeChanged() {
  // The placement has not changed, so the stored map is reused. Out of the world nothing is
  // needed, as attach() describes the shape anew.
  if (isInWorld()) reshape(toFrame_);
}

void Collider::setOffset(glm::vec2 offset) {
  offset_ = offset;
  shapeChanged();
}

void Collider::setTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (!isInWorld()) return;
  for (int i = 0; i < fixtureCount_; ++i) {
    fixtures_[i]->SetSensor(trigger);
    // SetDensity leaves the body's mass as it was until updateMass() below resets it.
    fixtures_[i]->SetDensity(trigger ? 0.0f : kSolidDensity);
  }
  if (body_) body_->updateMass();
}

void Collider::refilter() {
  for (int i = 0; i < fixtureCount_; ++i) fixtures_[i]->Refilter();
}

void Collider::syncBeforeStep() {
  if (!isInWorld()) return;
  // Re-parented while in the world: out from under its body, or a standalone collider that
  // may now have one above it. (A parent further up being re-parented is not seen here.)
  bool leftBody = body_ && !transform().isChildOf(body_->transform());
  bool movedAlone = !body_ && transform().parent() != ownParent_;
  if (leftBody || movedAlone) {
    reattach();
    if (!isInWorld()) return;
  }
  bool moved = false;
  if (ownNative_) {
    Pose2D pose = worldPose(transform());
    if (!(pose == ownPose_)) {
      if (still_) leaveStill();
      ownNative_->SetTransform(toNative(pose.position), pose.angle);
      ownPose_ = pose;
      moved = true;
    }
  }
  Affine2 map = mapIntoFrame(transform(), frameTransform());
  if (!(map == toFrame_)) {
    reshape(map);
    moved = true;
  }
  int l = layer();
  if (l != cachedLayer_) {
    if (!still_) {
      world_->impl_->still.uncountMoving(cachedLayer_);
      world_->impl_->still.countMoving(l);
    }
    cachedLayer_ = l;
    refilter();
  }
  if (ownNative_ && !still_) {
    stillSteps_ = moved ? 0 : stillSteps_ + 1;
    if (stillSteps_ >= StillColliders::kStillSteps) joinStill();
  }
}

const Transform& Collider::placementFrame() const {
  if (body_) return body_->transform();
  if (ownNative_) return transform();
  // Out of the world: where it would be placed if it joined now.
  if (Body* body = gameObject().getInParent<Body>()) return body->transform();
  return transform();
}

ShapeParts Collider::worldParts() const {
  const Transform& frame = placementFrame();
  // Shape to frame first, then frame to world. The pose comes from the transform, so a move made
  // by code shows before the next step.
  return partsIn(worldPose(frame).toAffine() * mapIntoFrame(transform(), frame));
}

Bounds Collider::bounds() const {
  ShapeParts parts = worldParts();
  // Starts inverted so that the first part sets both corners. A circle of radius 0.5 at (2, 1)
  // gives (1.5, 0.5) and (2.5, 1.5), returned as centre (2, 1) and size (1, 1).
  glm::vec2 lo(std::numeric_limits<float>::max());
  glm::vec2 hi(std::numeric_limits<float>::lowest());
  for (int i = 0; i < parts.count; ++i) {
    const ShapePart& part = parts.parts[i];
    if (part.kind == ShapePart::Kind::Circle) {
      lo = glm::min(lo, part.center - glm::vec2(part.radius));
      hi = glm::max(hi, part.center + glm::vec2(part.radius));
    } else {
      for (glm::vec2 p : part.points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    }
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

// A point inside any part is its own closest point; otherwise the nearest candidate over all parts
// wins.
glm::vec2 Collider::closestPoint(glm::vec2 point) const {
  ShapeParts parts = worldParts();
  glm::vec2 best = point;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < parts.count; ++i) {
    const ShapePart& part = parts.parts[i];
    glm::vec2 candidate;
    if (part.kind == ShapePart::Kind::Circle) {
      glm::vec2 d = point - part.center;
      float len = glm::length(d);
      // Also catches a point exactly at the centre, since sanitize() leaves no negative radius, so
      // the division below never sees 0.
      if (len <= part.radius) return point;
      // Pulls the point in to the rim: an offset of (3, 4) with radius 2 has length 5 and becomes
      // (1.2, 1.6).
      candidate = part.center + d * (part.radius / len);
    } else {
      if (polygonContains(part, point)) return point;
      candidate = part.points[0];
      float nearest = std::numeric_limits<float>::max();
      for (int k = 0; k < 4; ++k) {
        glm::vec2 q = nearestOnSegment(part.points[k], part.points[(k + 1) % 4], point);
        float dist = glm::length(q - point);
        if (dist < nearest) {
          nearest = dist;
          candidate = q;
        }
      }
    }
    float dist = glm::length(candidate - point);
    if (dist < bestDistance) {
      bestDistance = dist;
      best = candidate;
    }
  }
  return best;
}

}  // namespace engine
