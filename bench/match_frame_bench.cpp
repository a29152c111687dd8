// One frame of a running campaign match in the game's own scene (managers, UI, level
// runtime, the player and the real bot and mob templates), on the campaign level with the
// most fighters: every fighter senses, chases and swings, the campaign timer counts, the
// score board and the health bars follow. The goal: at most 2 ms per frame on the
// development machine, so the game keeps its 60 fps with room for drawing.
//
// The match is kept running with every fighter in it: the timer is topped up (one store of a
// float per frame), and once an enemy is down (dead or waiting to respawn) or the match ended
// anyway (the player beaten) it starts again outside the timing.
//
// The frame is measured as the headless game runs it (drawn only when a screenshot asks) and
// as a window draws it, as a pair in one run (the goal: the drawn frame at most 1.5 times the
// undrawn), each with its allocations per frame counted (the global operator new is replaced).

#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/headless_engine.hpp"
#include "engine/core/scene.hpp"
#include "game/character/controller.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::ServiceOptions services(bool drawn) {
  engine::ServiceOptions options;
  options.drawOnlyWhenAsked = !drawn;
  return options;
}

struct RunningMatch {
  bench_support::HeadlessEngine headless;
  Battle::GameManager* game = nullptr;
  int largest = 1;
  std::size_t fighters = 0;

  explicit RunningMatch(bool drawn) : headless(services(drawn)) {
    Battle::ArenaScene::BuildGame(headless.scene());
    frame();
    game = Battle::GameManager::Instance();
    Battle::LevelController& level = *game->levelController;
    for (int n = 1; n <= game->maxLevel; ++n) {
      level.LoadLevel(n);
      if (level.enemies.size() > fighters) {
        fighters = level.enemies.size();
        largest = n;
      }
      level.FreeAll();
      frame();
    }
    Battle::DataManager::levelSelect(largest);
    start();
  }

  void frame() { headless.engine().step(kFrame); }

  std::size_t enemiesInPlay() const {
    std::size_t alive = 0;
    for (const auto& enemy : game->levelController->enemies) {
      if (enemy && enemy->isActive) ++alive;
    }
    return alive;
  }

  // Play, then through the countdown until the fight runs.
  void start() {
    game->OnClickPlay();
    const double countdown =
        Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 0.1;
    for (double t = 0.0; t < countdown; t += kFrame) frame();
  }
};

// Arg: drawn (1: every frame is drawn, 0: as headless).
void BM_RunningMatchFrame(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  RunningMatch m(drawn);
  int restarts = 0;
  long long allocations = 0;
  long long frames = 0;
  for (auto _ : state) {
    m.game->levelTimer = Battle::GameManager::kCampaignSeconds;
    const long long before = bench_support::allocationCount();
    m.frame();
    allocations += bench_support::allocationCount() - before;
    ++frames;
    if (m.game->currentState != Battle::GAMESTATE::RUNNING || m.enemiesInPlay() < m.fighters) {
      state.PauseTiming();
      ++restarts;
      m.game->BackToMenu();
      m.frame();
      m.start();
      state.ResumeTiming();
    }
  }
  state.counters["fighters"] = static_cast<double>(m.fighters + 1);
  state.counters["restarts"] = restarts;
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
  state.SetLabel("Lv " + std::to_string(m.largest) + (drawn ? " drawn" : " undrawn"));
}
BENCHMARK(BM_RunningMatchFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
