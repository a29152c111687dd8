#include <benchmark/benchmark.h>

#include "engine/render/draw_list.hpp"
#include "engine/render/render_frame.hpp"

namespace {

// A busy fight: every fighter, bar, projectile and effect is a few shapes; the frame is
// submitted, sorted and mapped to pixels once per frame even when headless.
void BM_SubmitAndResolveFrame(benchmark::State& state) {
  const int shapes = static_cast<int>(state.range(0));
  engine::DrawList list;
  for (auto _ : state) {
    for (int i = 0; i < shapes; ++i) {
      const float x = static_cast<float>(i % 40) - 20.0f;
      const float y = static_cast<float>(i / 40) * 0.5f - 5.0f;
      const engine::Paint paint{.layer = i % 7, .order = i % 3};
      if (i % 4 == 0) {
        list.fillCircle({x, y}, 0.3f, paint);
      } else {
        list.fillRect({x, y}, {0.4f, 0.8f}, static_cast<float>(i), paint);
      }
    }
    engine::RenderFrame frame =
        engine::resolveFrame(list.take(), 1920, 1080, engine::Color::black(),
                             engine::WorldView{{0, 0}, 108.0f, std::nullopt});
    benchmark::DoNotOptimize(frame.commands.data());
  }
  state.SetItemsProcessed(state.iterations() * shapes);
}
BENCHMARK(BM_SubmitAndResolveFrame)->Arg(200)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
