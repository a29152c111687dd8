// One frame (one physics step of 0.02 s) of twelve patrolling fighters, built with the
// fighter kit: each ticks its core every frame (the velocity read, the stun countdown with
// its wall ray) and, every physics step, starts the step as every fighter does (the velocity
// read first), senses the ground and the walls, then steers. The engine's frame is measured
// against two bare Box2D worlds stepping the same twelve bodies (a capsule of two circles and
// a box, a hit sensor, fixed rotation, no friction) on the same ground between the same walls:
// one turning the fighters by their positions and casting no rays (the goal: the engine at
// most 2.2 times it), one casting exactly the fighters' rays and steering by them as the
// fighters do (the goal: at most 1.2 times it).
//
// Each runs with twelve fighters 1.5 apart on an arena 24 wide, and with a crowd of 200 fighters
// 0.4 apart on an arena as wide as they need, where every ground and wall ray passes among many
// fighters' fixtures: the rays' cost must not grow with the crowd (the goal: the crowd's frame
// at most 2.5 times the bare world's with rays).
//
// The core tick and the senses must allocate nothing: every allocation is counted (the global
// operator new is replaced below) and BM_FighterAllocations fails when those calls made any
// over 1,000 frames.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/bare_rays.hpp"
#include "bench/support/bare_world.hpp"
#include "bench/support/headless_engine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/character/fighter_settings.hpp"
#include "game/character/movement.hpp"
#include "game/character/physics_step.hpp"
#include "game/common/game_layers.hpp"

namespace {

constexpr float kStep = 0.02f;
constexpr float kSpeed = 3.0f;
constexpr int kSettleFrames = 50;
constexpr int kCountedFrames = 1000;
// The rays of the fighters' senses: the kit's defaults, with the wall rays starting 0.2
// behind the body's middle.
const Battle::SensesSettings kSenses{.wallRayOffset = {-0.2f, 0.9f}};
// The look-ahead and wall rays of CollisionSenses are one unit long.
constexpr float kProbeLength = 1.0f;

// How many fighters stand how close, on an arena of which half width.
struct Crowd {
  int fighters;
  float spacing;
  float halfWidth;

  static Crowd of(int fighters) {
    if (fighters <= 12) return {fighters, 1.5f, 12.0f};
    constexpr float kCrowdSpacing = 0.4f;
    return {fighters, kCrowdSpacing, static_cast<float>(fighters) * kCrowdSpacing * 0.5f + 2.0f};
  }
  float x(int i) const {
    return (static_cast<float>(i) - static_cast<float>(fighters / 2)) * spacing;
  }
};

// A patrolling fighter: turns at walls and at the ground's end, walks otherwise.
class BenchFighter : public Battle::Controller {
 public:
  void Active() override {
    isActive = true;
    core->Active();
  }
  void OnKillObject(int) override {}

 protected:
  void update() override {
    if (!isActive) return;
    bench_support::CountingScope scope;
    core->UpdateLogicCore();
  }
  void fixedUpdate() override {
    bench_support::CountingScope scope;
    Battle::Movement* movement = Battle::BeginPhysicsStep(*this);
    if (!movement) return;
    Battle::CollisionSenses& senses = *core->collisionSenses;
    const bool grounded = senses.IsOnGround();
    if (grounded && (!senses.GroundAhead() || senses.IsTouchWall())) movement->Flip();
    movement->SetVelocityX(kSpeed * static_cast<float>(movement->facingDirection));
  }
};

void buildFighter(engine::Scene& scene, const Crowd& crowd, int i) {
  engine::GameObject& root = scene.create("Fighter", nullptr, false);
  root.setLocalPosition({crowd.x(i), 0.2f, 0.0f});
  auto& fighter = root.add<BenchFighter>();
  Battle::BuildCore(scene, fighter, {.senses = kSenses});
  root.setActive(true);
  fighter.core->Initialize(fighter);
  fighter.Active();
  // Half of them start stunned, so the countdown and its wall ray run too.
  if (i % 2 == 0) {
    fighter.isStunning = true;
    fighter.core->combat->stunTimer = 1.0e6f;
  }
}

void groundBox(engine::Scene& scene, glm::vec2 center, glm::vec2 size) {
  engine::GameObject& o = scene.create("Ground");
  o.layer = engine::Layers::indexOf(Battle::GameLayers::kGround);
  o.setLocalPosition({center.x, center.y, 0.0f});
  o.add<engine::BoxCollider>(engine::BoxShape{.size = size});
}

class FighterScene {
 public:
  explicit FighterScene(const Crowd& crowd) {
    Battle::GameLayers::Register();

    engine::Scene& scene = host_.scene();
    const float half = crowd.halfWidth;
    groundBox(scene, {0.0f, -0.5f}, {2.0f * half, 1.0f});
    groundBox(scene, {-half - 0.5f, 5.0f}, {1.0f, 12.0f});
    groundBox(scene, {half + 0.5f, 5.0f}, {1.0f, 12.0f});
    for (int i = 0; i < crowd.fighters; ++i) buildFighter(scene, crowd, i);
    for (int i = 0; i < kSettleFrames; ++i) host_.engine().step(kStep);
  }
  engine::Engine& engine() { return host_.engine(); }

 private:
  bench_support::HeadlessEngine host_;
};

// The whole engine frame: every service, the scene's walks, the fighters, one physics step.
// Arg: fighters.
void BM_FighterFrame(benchmark::State& state) {
  FighterScene scene(Crowd::of(static_cast<int>(state.range(0))));
  for (auto _ : state) scene.engine().step(kStep);
}
BENCHMARK(BM_FighterFrame)->Arg(12)->Arg(200);

void BM_FighterAllocations(benchmark::State& state) {
  FighterScene scene(Crowd::of(12));
  bench_support::AllocationTally allocations;
  for (auto _ : state) {
    allocations += bench_support::countAllocations([&] {
      for (int i = 0; i < kCountedFrames; ++i) scene.engine().step(kStep);
    });
  }
  const long long fighterAllocations = allocations.scoped;
  const long long frameAllocations = allocations.all;
  state.counters["core_and_senses_allocs"] = static_cast<double>(fighterAllocations);
  state.counters["engine_allocs_per_frame"] =
      static_cast<double>(frameAllocations) / (kCountedFrames * state.iterations());
  if (fighterAllocations != 0) {
    state.SkipWithError("the core tick or the senses allocated");
  }
}
BENCHMARK(BM_FighterAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

using bench_support::bareBox;
using bench_support::bareRayHits;
using bench_support::kBareGroundBits;

// The bare world: the same ground, walls and fighters' bodies, every fighter facing right.
class BareArena {
 public:
  explicit BareArena(const Crowd& crowd)
      : halfWidth_(crowd.halfWidth),
        bodies_(static_cast<std::size_t>(crowd.fighters)),
        facing_(static_cast<std::size_t>(crowd.fighters), 1.0f) {
    world_.SetAllowSleeping(false);  // as the engine's world
    bareBox(world_, {0.0f, -0.5f}, {halfWidth_, 0.5f});
    bareBox(world_, {-halfWidth_ - 0.5f, 5.0f}, {0.5f, 6.0f});
    bareBox(world_, {halfWidth_ + 0.5f, 5.0f}, {0.5f, 6.0f});
    for (int i = 0; i < crowd.fighters; ++i) {
      bodies_[static_cast<std::size_t>(i)] =
          bench_support::bareFighter(world_, b2Vec2(crowd.x(i), 0.2f));
    }
  }

  // Turning near the side walls by position, no rays.
  void frameWithoutRays() {
    for (int i = 0; i < count(); ++i) {
      const float x = bodies_[i]->GetPosition().x;
      if (x > halfWidth_ - 1.0f) facing_[i] = -1.0f;
      if (x < -halfWidth_ + 1.0f) facing_[i] = 1.0f;
      walk(i);
    }
    world_.Step(kStep, 8, 3);
  }

  // The fighters' own frame: each physics step the ground rays (the second only when the
  // first misses), the look-ahead and the wall ahead while grounded (the wall only when the
  // ground goes on), turning as the fighters turn; after the step, the stunned half's ray to
  // the wall behind. As the senses, each ray only asks whether it meets the ground, so its
  // walk ends at the first ground fixture. Returns how many stun rays hit, so that none is
  // optimised away.
  int frameWithRays() {
    for (int i = 0; i < count(); ++i) {
      if (groundedAt(i) && (!groundAhead(i) || wallAhead(i))) facing_[i] = -facing_[i];
      walk(i);
    }
    world_.Step(kStep, 8, 3);
    int pinned = 0;
    for (int i = 0; i < count(); i += 2) pinned += wallBehind(i) ? 1 : 0;
    return pinned;
  }

 private:
  int count() const { return static_cast<int>(bodies_.size()); }
  void walk(int i) {
    bodies_[i]->SetLinearVelocity(b2Vec2(kSpeed * facing_[i], bodies_[i]->GetLinearVelocity().y));
  }
  bool ray(int i, b2Vec2 offset, b2Vec2 direction, float length) const {
    return bareRayHits(world_, bodies_[i]->GetPosition() + offset, direction, length,
                       kBareGroundBits);
  }
  bool groundedAt(int i) const {
    const b2Vec2 down(0.0f, -1.0f);
    return ray(i, {kSenses.footOffset, 0.0f}, down, kSenses.groundRayDistance) ||
           ray(i, {-kSenses.footOffset, 0.0f}, down, kSenses.groundRayDistance);
  }
  bool groundAhead(int i) const {
    const b2Vec2 offset(kSenses.groundAheadRayOffset.x * facing_[i],
                        kSenses.groundAheadRayOffset.y);
    return ray(i, offset, {0.0f, -1.0f}, kProbeLength);
  }
  bool wallAhead(int i) const {
    const b2Vec2 offset(kSenses.wallRayOffset.x * facing_[i], kSenses.wallRayOffset.y);
    return ray(i, offset, {facing_[i], 0.0f}, kProbeLength);
  }
  bool wallBehind(int i) const {
    const b2Vec2 offset(-kSenses.wallRayOffset.x * facing_[i], kSenses.wallRayOffset.y);
    return ray(i, offset, {-facing_[i], 0.0f}, kProbeLength);
  }

  b2World world_{b2Vec2(0.0f, -9.81f)};
  float halfWidth_;
  std::vector<b2Body*> bodies_;
  std::vector<float> facing_;
};

void BM_BareBox2DFighters(benchmark::State& state) {
  BareArena arena(Crowd::of(static_cast<int>(state.range(0))));
  for (int i = 0; i < kSettleFrames; ++i) arena.frameWithoutRays();
  for (auto _ : state) arena.frameWithoutRays();
}
BENCHMARK(BM_BareBox2DFighters)->Arg(12)->Arg(200);

void BM_BareBox2DFightersWithRays(benchmark::State& state) {
  BareArena arena(Crowd::of(static_cast<int>(state.range(0))));
  for (int i = 0; i < kSettleFrames; ++i) arena.frameWithRays();
  for (auto _ : state) benchmark::DoNotOptimize(arena.frameWithRays());
}
BENCHMARK(BM_BareBox2DFightersWithRays)->Arg(12)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
