// One frame of a crowd of mobs fighting the player on a long floor under the main camera, as
// the window draws it and as the headless game runs it (drawing only when a screenshot asks),
// measured as a pair in one run: 20 mobs, and 200 of which the camera sees a few. Drawing a
// frame may cost at most half of the undrawn frame again (the goal: drawn at most 1.5 times
// undrawn), and 200 fighters drawn at most 1 ms. Every allocation is counted (the global
// operator new is replaced): after the first second a drawn frame allocates nothing, and the
// drawn runs report allocs_per_frame (labelled FAILS when a frame allocated). The sound setting
// is off: the headless sound device logs every sound started, and those are its allocations.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/fight_scene.hpp"
#include "bench/support/headless_engine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "game/character/character_stats.hpp"
#include "game/mob/ground_enemy.hpp"
#include "game/mob/mob_template.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"

namespace {

constexpr float kStep = 0.02f;
constexpr float kSpacing = 1.3f;
// Fighters that never die: the figure is of a crowd fighting, not of a level emptying.
constexpr float kHealth = 1.0e9f;
// The first second: figures, bars and effects make their storage while the fight starts.
constexpr int kSettleFrames = 60;
constexpr int kCountedFrames = 300;

const char* const kKinds[] = {"Zombie", "Enderman", "Pigman",         "Piglet",
                              "Spider", "Skeleton", "SkeletonBomber", "Kong"};

engine::ServiceOptions services(bool drawn) {
  engine::ServiceOptions options;
  options.drawOnlyWhenAsked = !drawn;
  return options;
}

class CrowdScene {
 public:
  CrowdScene(int mobs, bool drawn) : host_(services(drawn)) {
    engine::Scene& scene = host_.scene();
    bench_support::setUpFight(scene, false);
    Battle::MobTemplate::Register();
    const float halfWidth = static_cast<float>(mobs) * kSpacing * 0.5f + 4.0f;
    const bench_support::GroundBox boxes[] = {{{0.0f, -0.5f}, {2.0f * halfWidth, 1.0f}},
                                              {{-halfWidth - 0.5f, 5.0f}, {1.0f, 12.0f}},
                                              {{halfWidth + 0.5f, 5.0f}, {1.0f, 12.0f}}};
    bench_support::addGround(scene, boxes);
    Battle::PlayerManager& player = bench_support::addPlayer(scene, 0.0f);
    Battle::CharacterStats tough = player.playerController->stats;
    tough.health = kHealth;
    player.playerController->ApplyNewStats(tough);
    for (int i = 0; i < mobs; ++i) buildMob(scene, i, mobs);

    engine::GameObject& camera = scene.create("Main Camera");
    camera.tag = engine::Camera::kMainTag;
    camera.setLocalPosition({0.0f, 3.0f, -10.0f});
    camera.add<engine::Camera>().size = 5.0f;
    for (int i = 0; i < kSettleFrames; ++i) frame();
  }
  void frame() { host_.engine().step(kStep); }

 private:
  static void buildMob(engine::Scene& scene, int i, int mobs) {
    Battle::GroundEnemy* mob = Battle::MobTemplate::Build(scene, kKinds[i % std::size(kKinds)]);
    if (!mob) std::abort();
    const float x = (static_cast<float>(i) - static_cast<float>(mobs) / 2.0f) * kSpacing + 0.65f;
    mob->gameObject().setPosition({x, 0.0f, 0.0f});
    mob->Initialize();
    Battle::CharacterStats stats;
    stats.InitializeStats(Battle::Stats());
    stats.health = kHealth;
    mob->ApplyNewStats(stats);
    if (i % 2 == 1) mob->Turn();
    mob->Active();
  }

  bench_support::HeadlessEngine host_;
};

// Args: mobs, drawn (1: every frame is drawn, 0: as headless).
void BM_CrowdFrame(benchmark::State& state) {
  const int mobs = static_cast<int>(state.range(0));
  const bool drawn = state.range(1) != 0;
  CrowdScene scene(mobs, drawn);
  long long allocations = 0;
  long long frames = 0;
  for (auto _ : state) {
    const long long before = bench_support::allocationCount();
    scene.frame();
    allocations += bench_support::allocationCount() - before;
    ++frames;
  }
  state.counters["fighters"] = mobs + 1;
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
  state.SetLabel(drawn ? "drawn" : "undrawn");
}
BENCHMARK(BM_CrowdFrame)
    ->ArgNames({"mobs", "drawn"})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Unit(benchmark::kMicrosecond);

// A drawn frame's allocations over a fixed stretch after the first second: none is the goal.
void BM_CrowdDrawnFrameAllocations(benchmark::State& state) {
  CrowdScene scene(static_cast<int>(state.range(0)), true);
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench_support::allocationCount();
    for (int i = 0; i < kCountedFrames; ++i) scene.frame();
    allocations += bench_support::allocationCount() - before;
  }
  const double perFrame =
      static_cast<double>(allocations) / (static_cast<double>(kCountedFrames) * state.iterations());
  state.counters["allocs_per_frame"] = perFrame;
  if (allocations != 0) state.SetLabel("FAILS: a drawn frame allocated");
}
BENCHMARK(BM_CrowdDrawnFrameAllocations)
    ->Arg(20)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
