#pragma once

// The rays of the bare Box2D baselines, cast as the engine's queries cast theirs: fixtures
// of the wanted categories only, every other fixture looked through by the callback. Header
// only.
#include <box2d/box2d.h>

namespace bench_support {

// Finds the nearest fixture of `bits` along the ray (as PhysicsWorld::rayCast), or with
// `anyWillDo` ends the walk at the first one met (as PhysicsWorld::rayHits).
class CategoryRay final : public b2RayCastCallback {
 public:
  CategoryRay(uint16 bits, bool anyWillDo) : bits_(bits), anyWillDo_(anyWillDo) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
    if ((fixture->GetFilterData().categoryBits & bits_) == 0) return -1.0f;
    hit = true;
    return anyWillDo_ ? 0.0f : fraction;
  }
  bool hit = false;

 private:
  uint16 bits_;
  bool anyWillDo_;
};

inline bool castCategoryRay(const b2World& world, b2Vec2 from, b2Vec2 direction, float length,
                            uint16 bits, bool anyWillDo) {
  CategoryRay ray(bits, anyWillDo);
  world.RayCast(&ray, from, from + length * direction);
  return ray.hit;
}

// Whether the nearest fixture of `bits` was found along a ray of `length` from `from` along
// the unit `direction`.
inline bool bareRayCast(const b2World& world, b2Vec2 from, b2Vec2 direction, float length,
                        uint16 bits) {
  return castCategoryRay(world, from, direction, length, bits, false);
}

// Whether any fixture of `bits` lies on the ray, the walk ending at the first.
inline bool bareRayHits(const b2World& world, b2Vec2 from, b2Vec2 direction, float length,
                        uint16 bits) {
  return castCategoryRay(world, from, direction, length, bits, true);
}

}  // namespace bench_support
