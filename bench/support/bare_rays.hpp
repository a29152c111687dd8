#pragma once

// The rays of the bare Box2D baselines, cast as a fighter's senses cast theirs: the nearest
// fixture of the wanted categories along a segment, every other fixture looked through by
// the callback. Header only.
#include <box2d/box2d.h>

namespace bench_support {

class NearestOfCategory final : public b2RayCastCallback {
 public:
  explicit NearestOfCategory(uint16 bits) : bits_(bits) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
    if ((fixture->GetFilterData().categoryBits & bits_) == 0) return -1.0f;
    hit = true;
    return fraction;
  }
  bool hit = false;

 private:
  uint16 bits_;
};

// Whether a ray of `length` from `from` along the unit `direction` meets a fixture of `bits`.
inline bool bareRayHits(const b2World& world, b2Vec2 from, b2Vec2 direction, float length,
                        uint16 bits) {
  NearestOfCategory nearest(bits);
  world.RayCast(&nearest, from, from + length * direction);
  return nearest.hit;
}

}  // namespace bench_support
