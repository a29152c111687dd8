// The cost of a busy fight's effects: simulating and submitting many live particles a frame.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/particle_emitter.hpp"

namespace {

// With the registered argument of 200 per emitter, both benchmarks report 10 * 200 = 2,000 items
// for each iteration.
constexpr int kEmitters = 10;

// The pointers refer to components in the scene of eng, so the returned list must not be used
// after that engine is gone.
std::vector<engine::ParticleEmitter*> makeEffects(engine::Engine& eng, int perEmitter) {
  std::vector<engine::ParticleEmitter*> all;
  for (int i = 0; i < kEmitters; ++i) {
    auto& e = eng.scene().create("fx").add<engine::ParticleEmitter>();
    e.settings.looping = true;
    e.settings.duration = 1.0f;
    e.settings.burstCount = perEmitter;
    e.settings.maxParticles = perEmitter;
    // Equal bounds give one fixed lifetime of 10 s, which is 600 steps of 1/60 s and ten times the
    // loop's duration.
    e.settings.lifetimeMin = e.settings.lifetimeMax = 10.0f;
    e.settings.gravity = {0.0f, -9.81f};
    e.play();
    all.push_back(&e);
  }
  return all;
}

void BM_SimulateParticles(benchmark::State& state) {
  engine::Log::setPrinting(false);
  engine::Engine eng;
  const int perEmitter = static_cast<int>(state.range(0));
  makeEffects(eng, perEmitter);
  // The first step after play() runs before the timed loop, so its one-off work stays out of the
  // figure.
  eng.step(1.0 / 60.0);
  for (auto _ : state) eng.step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * kEmitters * perEmitter);
}
BENCHMARK(BM_SimulateParticles)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_DrawParticles(benchmark::State& state) {
  engine::Log::setPrinting(false);
  engine::Engine eng;
  const int perEmitter = static_cast<int>(state.range(0));
  const auto effects = makeEffects(eng, perEmitter);
  engine::DrawList list;
  for (auto _ : state) {
    // Without the clear, the list would keep growing and later iterations would measure more than
    // one frame.
    list.clear();
    for (auto* e : effects) e->draw(list);
    benchmark::DoNotOptimize(list.commands().data());
  }
  state.SetItemsProcessed(state.iterations() * kEmitters * perEmitter);
}
BENCHMARK(BM_DrawParticles)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
