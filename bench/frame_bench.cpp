// The cost of one frame of the engine loop with many updating objects.
#include <benchmark/benchmark.h>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"

namespace {

struct Mover : engine::Component {
  float speed = 1.0f;
  void update() override { transform().localPosition.x += speed * engine::Time::deltaTime(); }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  // Console output during the run would add its own cost to the measured time.
  engine::Log::setPrinting(false);
  engine::Engine eng;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) eng.scene().create("mover").add<Mover>();
  // One untimed frame first, so work done only on the objects' first frame stays out of the loop
  // below.
  eng.step(1.0 / 60.0);
  for (auto _ : state) eng.step(1.0 / 60.0);
  // Counts object updates, not frames: with 1000 movers, 50 iterations report 50,000 items.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
