// One melee swing into a crowd: the box query and five hits through the hit gate. The swing
// must allocate nothing: every allocation is counted (the global operator new is replaced
// below) and BM_MeleeSwingAllocations fails when the swings made any.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/headless_engine.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/combat.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/common/game_layers.hpp"
#include "game/weapon/melee.hpp"

namespace {

constexpr int kCrowd = 6;
constexpr int kCountedSwings = 1000;

// A fighter that takes hits without reacting (its reaction is the fighters' own cost).
class Dummy : public Battle::Controller {
 public:
  long long hits = 0;
  void Active() override { isActive = true; }
  void OnTakeDamage(Battle::DamageInfo) override { ++hits; }
  void OnKillObject(int) override {}
};

Dummy& buildFighter(engine::Scene& scene, float x) {
  engine::GameObject& root = scene.create("Fighter", nullptr, false);
  root.setLocalPosition({x, 0.0f, 0.0f});
  auto& fighter = root.add<Dummy>();
  Battle::BuildCore(scene, fighter,
                    {.body = {.gravityScale = 0.0f}, .hitCollider = {.offset = {0.0f, 0.9f}}});
  root.setActive(true);
  fighter.core->Initialize(fighter);
  fighter.Active();
  return fighter;
}

class SwingScene {
 public:
  SwingScene() {
    Battle::GameLayers::Register();
    engine::Scene& scene = host_.scene();
    wielder_ = &buildFighter(scene, 0.0f);
    for (int i = 0; i < kCrowd; ++i) buildFighter(scene, 1.0f + 0.1f * static_cast<float>(i));
    auto& melee = scene.create("Blade", &wielder_->transform()).add<Battle::Melee>();
    melee.targetLayer = engine::Layers::bit(engine::Layers::indexOf(Battle::GameLayers::kEnemy));
    melee.sizeDamageBox = {2.0f, 2.0f};
    melee.offsetBox = {1.2f, 1.0f};
    melee.damageBonus = 15;
    // No sounds: the audio's own bookkeeping is not the swing's.
    melee.moveSets = {{"Attack1", nullptr, nullptr, 0.25f, 0.0f}};
    melee_ = &melee;
    host_.engine().step(0.02);
  }
  void swing() { melee_->TriggerSkill(*wielder_, 0); }

 private:
  bench_support::HeadlessEngine host_;
  Dummy* wielder_ = nullptr;
  Battle::Melee* melee_ = nullptr;
};

// One swing: the box query into the caller's buffer, five hits through the gate.
void BM_MeleeSwing(benchmark::State& state) {
  SwingScene scene;
  for (auto _ : state) scene.swing();
}
BENCHMARK(BM_MeleeSwing);

void BM_MeleeSwingAllocations(benchmark::State& state) {
  SwingScene scene;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench_support::allocationCount();
    for (int i = 0; i < kCountedSwings; ++i) scene.swing();
    allocations += bench_support::allocationCount() - before;
  }
  state.counters["allocs_per_swing"] =
      static_cast<double>(allocations) / (kCountedSwings * state.iterations());
  if (allocations != 0) state.SkipWithError("a melee swing allocated");
}
BENCHMARK(BM_MeleeSwingAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
