// Allocations of one whole engine frame (every service, headless) in an empty scene: a frame
// that does nothing must allocate nothing. The twelve-fighter frame is counted beside its
// fighters in fighter_bench (engine_allocs_per_frame). Labelled FAILS when any frame allocated.

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/headless_engine.hpp"

namespace {

constexpr int kCountedFrames = 1000;
constexpr int kSettleFrames = 10;

void BM_EmptySceneFrameAllocations(benchmark::State& state) {
  bench_support::HeadlessEngine host;
  for (int i = 0; i < kSettleFrames; ++i) host.engine().step(1.0 / 60.0);
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = bench_support::allocationCount();
    for (int i = 0; i < kCountedFrames; ++i) host.engine().step(1.0 / 60.0);
    allocations += bench_support::allocationCount() - before;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / (kCountedFrames * state.iterations());
  if (allocations != 0) state.SetLabel("FAILS: an empty frame allocated");
}
BENCHMARK(BM_EmptySceneFrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
