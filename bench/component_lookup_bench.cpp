// Finding a component on an object the way a UI frame does, by run-time cast (as lookups did
// before component types had numbers) and by the type number. The object is a typical button:
// rectangle, image, label, button and pointer events; the lookups are the three kinds a frame
// asks for: its own type (UiRect), a base of two of them (UiGraphic), and one it lacks
// (UiCanvas, asked of every object on the way up to the canvas).

#include <benchmark/benchmark.h>

#include "bench/support/headless_engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_graphic.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_pointer_events.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"

namespace {

engine::GameObject& makeButton(engine::Scene& scene) {
  engine::GameObject& o = scene.create("Button");
  o.add<engine::UiRect>();
  o.add<engine::UiImage>();
  o.add<engine::UiText>();
  o.add<engine::UiButton>();
  o.add<engine::UiPointerEvents>();
  return o;
}

// As GameObject::get did before component types had numbers.
struct ByCast {
  template <class T>
  static T* find(const engine::GameObject& o) {
    for (const auto& c : o.components()) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    }
    return nullptr;
  }
};

struct ById {
  template <class T>
  static T* find(const engine::GameObject& o) {
    return o.get<T>();
  }
};

template <class Lookup>
void lookups(benchmark::State& state) {
  bench_support::HeadlessEngine host;
  const engine::GameObject& button = makeButton(host.scene());
  for (auto _ : state) {
    benchmark::DoNotOptimize(Lookup::template find<engine::UiRect>(button));
    benchmark::DoNotOptimize(Lookup::template find<engine::UiGraphic>(button));
    benchmark::DoNotOptimize(Lookup::template find<engine::UiCanvas>(button));
  }
}

void BM_ComponentLookupByCast(benchmark::State& state) {
  lookups<ByCast>(state);
}
BENCHMARK(BM_ComponentLookupByCast);

void BM_ComponentLookupById(benchmark::State& state) {
  lookups<ById>(state);
}
BENCHMARK(BM_ComponentLookupById);

}  // namespace

BENCHMARK_MAIN();
