// The cost of a crowded fight's animation update: fighters' state machines posing their
// jointed figures, drawing those figures, and a screenful of running tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/animation_service.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/anim/tween_service.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/draw_list.hpp"

namespace {

// Places the fighters one unit apart. The scene owns the objects, so the returned pointers must
// not outlive eng.
std::vector<engine::Animator*> makeFighters(engine::Engine& eng, int count) {
  std::vector<engine::Animator*> all;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& o = eng.scene().create("fighter");
    o.setLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
    o.add<engine::SkeletonFigure>().loadSkeleton("skeletons/humanoid.json");
    auto& a = o.add<engine::Animator>();
    a.loadController("anim/humanoid.controller.json");
    // Handlers that do nothing keep game logic out of the measured time.
    for (const char* e : {"TriggerSkill", "ActiveCombo"}) a.onEvent(e, [](const auto&) {});
    a.registerBehaviour("ResetState", [](const auto&) { return nullptr; });
    all.push_back(&a);
  }
  return all;
}

void BM_AnimateFighters(benchmark::State& state) {
  engine::Log::setPrinting(false);
  engine::Engine eng;
  eng.addService<engine::AnimationService>();
  const auto fighters = makeFighters(eng, static_cast<int>(state.range(0)));
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // The index shifts both patterns. At frame 30, fighter 0 gets MoveAmount 1 and fighter 1 gets
    // 0; with 20 fighters, the attacks start on 20 different frames out of every 40 instead of all
    // at once.
    for (std::size_t i = 0; i < fighters.size(); ++i) {
      fighters[i]->setFloat("MoveAmount", (frame / 30 + i) % 2 ? 1.0f : 0.0f);
      // Every fighter keeps attacking, so the action layer cross-fades over the legs.
      if ((frame + static_cast<int>(i)) % 40 == 0) fighters[i]->crossFade("Attack1", 0.1f, 1);
    }
    eng.step(1.0 / 60.0);
  }
  // One item is one fighter for one frame.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimateFighters)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_DrawFigures(benchmark::State& state) {
  engine::Log::setPrinting(false);
  engine::Engine eng;
  eng.addService<engine::AnimationService>();
  const auto fighters = makeFighters(eng, static_cast<int>(state.range(0)));
  // Stepped once, outside the timed loop, so the iterations measure drawing alone, on figures that
  // no longer change.
  eng.step(1.0 / 60.0);
  engine::DrawList list;
  for (auto _ : state) {
    // Without this the list would grow with every iteration and the later ones would cost more.
    list.clear();
    for (auto* a : fighters) a->gameObject().get<engine::SkeletonFigure>()->draw(list);
    // Uses the result, so that the optimizer cannot discard the drawing.
    benchmark::DoNotOptimize(list.commands().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawFigures)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_RunTweens(benchmark::State& state) {
  engine::Log::setPrinting(false);
  engine::Engine eng;
  eng.addService<engine::TweenService>();
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& o = eng.scene().create("coin");
    // The tweens must outlast the measurement, hence the endless loops: a single 2 s pass would be
    // over after about 120 steps, leaving the remaining iterations to time an idle service.
    engine::tween::moveTo(o.transform(), {5, 5, 0}, 2.0f)
        .setEase(engine::Ease::InOutQuad)
        .setLoops(-1, engine::LoopMode::Yoyo);
  }
  for (auto _ : state) eng.step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunTweens)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
