// The rays of twelve fighters' senses (down to the ground, left and right to the walls, the
// ground and wall layers only) in an arena where most fixtures are of other layers (the
// fighters' bodies and their hit sensors), through the engine's physics world against a bare
// Box2D world holding the same fixtures and casting the same rays with the usual category
// filter in its callback. The goal: the engine at most 1.2 times the bare casts.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/support/bare_rays.hpp"
#include "bench/support/bare_world.hpp"
#include "bench/support/headless_engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_world.hpp"

namespace {

constexpr int kFighters = 12;
constexpr float kSpacing = 1.5f;
// The ground box is 1 high around y = 0, so its top is at 0.5; a body 1.8 high centred on 1.4 has
// its bottom at 1.4 - 0.9 = 0.5, flush with it.
constexpr float kFighterY = 1.4f;
constexpr float kGroundRay = 1.0f;
constexpr float kWallRay = 0.6f;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 5;

using bench_support::kBareFighterBits;
using bench_support::kBareGroundBits;
using bench_support::kBareHitBits;

// The division is between integers, 12 / 2 = 6, so the row runs from (0 - 6) * 1.5 = -9 to (11 -
// 6) * 1.5 = 7.5. Both arenas and both castAll methods take their positions from here, which keeps
// fixtures and rays lined up.
float fighterX(int i) {
  return (static_cast<float>(i) - kFighters / 2) * kSpacing;
}

struct RayCase {
  glm::vec2 offset;
  glm::vec2 direction;
  float length;
};

// Offsets are from the fighter's centre to its body's edge: 0.9 down and 0.3 to each side, half of
// 0.6 x 1.8. A side ray ends 0.3 + 0.6 = 0.9 from the centre, so the whole row reaches only from
// -9.9 to 8.4, well short of the walls' inner faces at -19.5 and 19.5. The side rays therefore
// measure casts that find no wall.
constexpr RayCase kRays[] = {
    {{0.0f, -0.9f}, {0.0f, -1.0f}, kGroundRay},
    {{-0.3f, 0.0f}, {-1.0f, 0.0f}, kWallRay},
    {{0.3f, 0.0f}, {1.0f, 0.0f}, kWallRay},
};

// Builds the arena from engine objects and casts through the physics world's single instance. Its
// boxes, positions and layers must stay matched with BareArena, or the two times no longer compare
// the same work.
class EngineArena {
 public:
  EngineArena() {
    const int fighterLayer = engine::Layers::add("BenchFighter");
    const int hitLayer = engine::Layers::add("BenchHit");
    engine::Scene& scene = host_.scene();
    scene.create("Ground").add<engine::BoxCollider>(engine::BoxShape{.size = {40.0f, 1.0f}});
    for (float x : {-20.0f, 20.0f}) {
      engine::GameObject& wall = scene.create("Wall");
      wall.setLocalPosition({x, 5.0f, 0.0f});
      wall.add<engine::BoxCollider>(engine::BoxShape{.size = {1.0f, 10.0f}});
    }
    for (int i = 0; i < kFighters; ++i) {
      engine::GameObject& body = scene.create("Fighter" + std::to_string(i));
      body.layer = fighterLayer;
      body.setLocalPosition({fighterX(i), kFighterY, 0.0f});
      body.add<engine::BoxCollider>(engine::BoxShape{.size = {0.6f, 1.8f}});
      engine::GameObject& hit = scene.create("Hit" + std::to_string(i));
      hit.layer = hitLayer;
      hit.setLocalPosition({fighterX(i), kFighterY, 0.0f});
      // The hit box is 0.2 wider than the body and a trigger, on its own layer, so each fighter
      // adds two fixtures that the rays' mask has to leave out.
      hit.add<engine::BoxCollider>(engine::BoxShape{.size = {0.8f, 1.8f}, .isTrigger = true});
    }
    for (int i = 0; i < kSettleSteps; ++i) host_.engine().step(kStep);
    // The mask holds the default layer alone. Ground and walls are given no layer of their own
    // above, while fighters and hit boxes are moved to the two added ones.
    mask_ = engine::Layers::bit(engine::Layers::kDefault);
  }

  int castAll() const {
    const engine::PhysicsWorld& world = engine::PhysicsWorld::instance();
    int hits = 0;
    for (int i = 0; i < kFighters; ++i) {
      const glm::vec2 at{fighterX(i), kFighterY};
      for (const RayCase& r : kRays) {
        // Each result is reduced to 0 or 1, so the sum is the number of rays that hit and can be
        // compared with the bare arena's count.
        hits += world.rayCast(at + r.offset, r.direction, r.length, mask_) ? 1 : 0;
      }
    }
    return hits;
  }

 private:
  bench_support::HeadlessEngine host_;
  engine::LayerMask mask_ = 0;
};

class BareArena {
 public:
  // SetAsBox takes half sizes, so these numbers are half of the engine arena's: the 40 x 1 ground
  // becomes 20 and 0.5, the 0.6 x 1.8 body 0.3 and 0.9.
  BareArena() : world_(b2Vec2(0.0f, -9.81f)) {
    addBox(0.0f, 0.0f, 20.0f, 0.5f, kBareGroundBits, false);
    addBox(-20.0f, 5.0f, 0.5f, 5.0f, kBareGroundBits, false);
    addBox(20.0f, 5.0f, 0.5f, 5.0f, kBareGroundBits, false);
    for (int i = 0; i < kFighters; ++i) {
      addBox(fighterX(i), kFighterY, 0.3f, 0.9f, kBareFighterBits, false);
      addBox(fighterX(i), kFighterY, 0.4f, 0.9f, kBareHitBits, true);
    }
    for (int i = 0; i < kSettleSteps; ++i) world_.Step(kStep, 8, 3);
  }

  int castAll() const {
    int hits = 0;
    for (int i = 0; i < kFighters; ++i) {
      for (const RayCase& r : kRays) {
        const b2Vec2 from(fighterX(i) + r.offset.x, kFighterY + r.offset.y);
        const b2Vec2 direction(r.direction.x, r.direction.y);
        hits += bench_support::bareRayCast(world_, from, direction, r.length, kBareGroundBits);
      }
    }
    return hits;
  }

 private:
  // The body definition keeps Box2D's default static type, so gravity moves nothing and the boxes
  // stay where the rays expect them. CreateFixture copies the shape, which is why a local one is
  // enough.
  void addBox(float x, float y, float halfW, float halfH, uint16 bits, bool sensor) {
    b2BodyDef def;
    def.position.Set(x, y);
    b2Body* body = world_.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(halfW, halfH);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = sensor;
    fixture.filter.categoryBits = bits;
    body->CreateFixture(&fixture);
  }

  b2World world_;
};

void BM_EngineFighterRays(benchmark::State& state) {
  EngineArena arena;
  for (auto _ : state) benchmark::DoNotOptimize(arena.castAll());
  // One iteration casts 12 * 3 = 36 rays, so the reported items per second are rays per second.
  state.SetItemsProcessed(state.iterations() * kFighters * std::size(kRays));
}
BENCHMARK(BM_EngineFighterRays);

void BM_BareBox2DFighterRays(benchmark::State& state) {
  BareArena arena;
  for (auto _ : state) benchmark::DoNotOptimize(arena.castAll());
  state.SetItemsProcessed(state.iterations() * kFighters * std::size(kRays));
}
BENCHMARK(BM_BareBox2DFighterRays);

}  // namespace

BENCHMARK_MAIN();
