// One frame (one physics step of 0.02 s) of a level with twenty mobs: zombies, endermen,
// pigmen, piglets, spiders, skeletons, bombers and Kongs, two of each kind and a few more,
// patrolling a floor with two platforms, chasing the player who stands in the middle and
// swinging, shooting and charging at it. The engine's frame is measured against a bare Box2D
// world stepping the same twenty-one bodies between the same boxes. Creepers are left out:
// their attack is their death, and the figure is of a level that keeps its mobs.
//
// The mobs' own ticks must allocate nothing (the view box uses its 3-slot buffer): every
// allocation is counted (the global operator new is replaced in the counter) and
// BM_MobAllocations fails when a mob's frame or physics step made any over 1,000 frames once
// the fight runs. There the mobs' ticks are called by the benchmark itself, inside a counting
// scope, in the engine's order (physics step work before the world steps, frame work after);
// the engine's own calls of them are switched off. The sound setting is off there: the
// headless sound device logs every sound started (for tests), and those are its allocations.
// It also reports the time the mobs' own ticks take per frame, beside the whole frame's.

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/bare_world.hpp"
#include "bench/support/fight_scene.hpp"
#include "bench/support/headless_engine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/character/character_stats.hpp"
#include "game/mob/ground_enemy.hpp"
#include "game/mob/mob_template.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"

namespace {

constexpr int kMobs = 20;
constexpr float kStep = 0.02f;
constexpr float kSpacing = 2.6f;
constexpr float kArenaHalfWidth = 28.0f;
// Fighters that never die: the figure is of twenty mobs fighting, not of a level emptying.
constexpr float kMobHealth = 1.0e9f;
constexpr int kSettleFrames = 300;
constexpr int kCountedFrames = 1000;

const char* const kKinds[] = {"Zombie", "Enderman", "Pigman",         "Piglet",
                              "Spider", "Skeleton", "SkeletonBomber", "Kong"};

const bench_support::GroundBox kBoxes[] = {{{0.0f, -0.5f}, {2.0f * kArenaHalfWidth, 1.0f}},
                                           {{-kArenaHalfWidth - 0.5f, 5.0f}, {1.0f, 12.0f}},
                                           {{kArenaHalfWidth + 0.5f, 5.0f}, {1.0f, 12.0f}},
                                           {{-14.0f, 2.8f}, {8.0f, 0.4f}},
                                           {{14.0f, 2.8f}, {8.0f, 0.4f}}};

// Spread over the floor, none on the player's spot.
float mobX(int i) {
  return (static_cast<float>(i) - kMobs / 2) * kSpacing + 1.3f;
}

class MobScene {
 public:
  explicit MobScene(bool sound = true) {
    engine::Scene& scene = host_.scene();
    bench_support::setUpFight(scene, sound);
    Battle::MobTemplate::Register();
    bench_support::addGround(scene, kBoxes);
    Battle::PlayerManager& player = bench_support::addPlayer(scene, 0.0f);
    // The player takes every hit and lives on: the mobs keep fighting for the whole run.
    Battle::CharacterStats tough = player.playerController->stats;
    tough.health = kMobHealth;
    player.playerController->ApplyNewStats(tough);
    for (int i = 0; i < kMobs; ++i) buildMob(scene, i);
    for (int i = 0; i < kSettleFrames; ++i) host_.engine().step(kStep);
  }
  engine::Engine& engine() { return host_.engine(); }

  // The mobs' ticks leave the engine's loop: the caller runs them (see the file's comment).
  void takeOverMobTicks() {
    for (Battle::GroundEnemy* mob : mobs_) mob->setEnabled(false);
  }
  // One frame; returns the time the mobs' own ticks took.
  std::chrono::nanoseconds countedFrame() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point physicsStart = Clock::now();
    {
      bench_support::CountingScope scope;
      for (Battle::GroundEnemy* mob : mobs_) mob->PhysicUpdate();
    }
    const Clock::duration physics = Clock::now() - physicsStart;
    host_.engine().step(kStep);
    const Clock::time_point logicStart = Clock::now();
    {
      bench_support::CountingScope scope;
      for (Battle::GroundEnemy* mob : mobs_) mob->LogicUpdate();
    }
    return physics + (Clock::now() - logicStart);
  }

 private:
  void buildMob(engine::Scene& scene, int i) {
    const char* kind = kKinds[i % std::size(kKinds)];
    Battle::GroundEnemy* mob = Battle::MobTemplate::Build(scene, kind);
    if (!mob) std::abort();
    mob->gameObject().setPosition({mobX(i), 0.0f, 0.0f});
    mob->Initialize();
    Battle::CharacterStats stats;
    stats.InitializeStats(Battle::Stats());
    stats.health = kMobHealth;
    mob->ApplyNewStats(stats);
    if (i % 2 == 1) mob->Turn();
    mob->Active();
    mobs_.push_back(mob);
  }

  bench_support::HeadlessEngine host_;
  std::vector<Battle::GroundEnemy*> mobs_;
};

void BM_MobFrame(benchmark::State& state) {
  MobScene scene;
  for (auto _ : state) scene.engine().step(kStep);
}
BENCHMARK(BM_MobFrame);

void BM_MobAllocations(benchmark::State& state) {
  MobScene scene(false);
  scene.takeOverMobTicks();
  bench_support::AllocationTally allocations;
  std::chrono::nanoseconds mobTicks{0};
  for (auto _ : state) {
    allocations += bench_support::countAllocations([&] {
      for (int i = 0; i < kCountedFrames; ++i) mobTicks += scene.countedFrame();
    });
  }
  const long long mobAllocations = allocations.scoped;
  const long long frameAllocations = allocations.all;
  const double frames = static_cast<double>(kCountedFrames) * state.iterations();
  // The mobs' own share of a frame, in microseconds, to set beside the bare world's step.
  state.counters["mob_ticks_us_per_frame"] =
      std::chrono::duration<double, std::micro>(mobTicks).count() / frames;
  state.counters["mob_tick_allocs_per_frame"] = static_cast<double>(mobAllocations) / frames;
  state.counters["engine_allocs_per_frame"] = static_cast<double>(frameAllocations) / frames;
  if (mobAllocations != 0) state.SkipWithError("a mob's own tick allocated");
}
BENCHMARK(BM_MobAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BareBox2DMobs(benchmark::State& state) {
  bench_support::BarePatrol world(kArenaHalfWidth, 4.0f);
  for (const bench_support::GroundBox& box : kBoxes)
    world.addBox({box.center.x, box.center.y}, {box.size.x, box.size.y});
  for (int i = 0; i < kMobs; ++i) world.addFighter(mobX(i), i % 2 == 1 ? -1.0f : 1.0f);
  world.addFighter(0.0f, 0.0f);
  for (int i = 0; i < kSettleFrames; ++i) world.step(kStep);
  for (auto _ : state) world.step(kStep);
}
BENCHMARK(BM_BareBox2DMobs);

}  // namespace

BENCHMARK_MAIN();
