// One headless frame of the game's own first scene, as `dunvale --headless` runs it: nobody
// looks at the frame, so nothing should be drawn. The baseline beside it is the same frame
// drawn in full (world, UI painting, sorting), as a run with a screenshot asked for does.
// Goal: the headless frame at most 15 us.

#include <benchmark/benchmark.h>

#include "app/first_scene.hpp"
#include "bench/support/headless_engine.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Past the first frames' starts and the scene's opening.
constexpr int kSettleFrames = 120;

void runFirstScene(benchmark::State& state, bool drawnEveryFrame) {
  engine::ServiceOptions services;
  services.drawOnlyWhenAsked = !drawnEveryFrame;
  bench_support::HeadlessEngine host(services);
  app::buildFirstScene(host.scene());
  for (int i = 0; i < kSettleFrames; ++i) host.engine().step(kFrame);
  for (auto _ : state) host.engine().step(kFrame);
}

void BM_FirstSceneHeadlessFrame(benchmark::State& state) {
  runFirstScene(state, false);
}
BENCHMARK(BM_FirstSceneHeadlessFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_FirstSceneFrameDrawn(benchmark::State& state) {
  runFirstScene(state, true);
}
BENCHMARK(BM_FirstSceneFrameDrawn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
