// Loading and freeing the campaign's largest level in the game's own scene (managers, UI,
// player, level runtime): LoadLevel builds the level from its data (scenery, solids with
// their colliders, hazards, spawners), puts the player on it and takes a bot for every
// spawner from the "Character" pool; FreeAll gives the bots back and destroys the level.
// Each is measured alone and together with the frame that follows it (the new objects'
// first steps, or the removal of the destroyed ones). The goal: each under one 60 fps frame,
// 16 ms, so that starting or leaving a match never stalls the game.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/headless_engine.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/bot/ai_character.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_kit.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_info.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A bot as the spawner sees one: the fighter kit's core and humanoid model, set up when it is
// taken from the pool.
class BenchBot : public Battle::AICharacter {
 public:
  void Initialize() override {
    isActive = false;
    animatorHandle->Initialize(this);
    core->Initialize(*this);
  }
  void Active() override {
    isActive = true;
    core->Active();
  }
  void OnKillObject(int /*scoreReward*/) override {}
};

engine::GameObject* buildBot(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = scene.create("Character", parent, false);
  auto& bot = root.add<BenchBot>();
  Battle::BuildCore(scene, bot);
  Battle::BuildModel<Battle::Character>(scene, bot);
  root.setActive(true);
  return &root;
}

// The game's scene with the campaign loaded once, so the pools hold their bots as in play.
struct LevelScene {
  bench_support::HeadlessEngine headless;
  Battle::LevelController* level = nullptr;
  int largest = 1;

  LevelScene() {
    engine::PoolRegistry::current().pool("Character").addTemplate("Character", buildBot);
    Battle::ArenaScene::BuildCampaign(headless.scene());
    Battle::GameManager* game = Battle::GameManager::Instance();
    level = game->levelController;
    // The level with the most objects.
    std::size_t most = 0;
    for (int n = 1; n <= game->maxLevel; ++n) {
      const std::size_t before = headless.scene().objectCount();
      level->LoadLevel(n);
      const std::size_t made = headless.scene().objectCount() - before;
      if (made > most) {
        most = made;
        largest = n;
      }
      level->FreeAll();
      headless.engine().step(kFrame);
    }
  }
  void frame() { headless.engine().step(kFrame); }
};

void BM_LoadLevel(benchmark::State& state) {
  LevelScene s;
  const bool withFrame = state.range(0) != 0;
  for (auto _ : state) {
    s.level->LoadLevel(s.largest);
    if (withFrame) s.frame();
    state.PauseTiming();
    state.counters["enemies"] = static_cast<double>(s.level->enemies.size());
    s.level->FreeAll();
    s.frame();
    state.ResumeTiming();
  }
  state.SetLabel("Lv " + std::to_string(s.largest) + (withFrame ? " + its first frame" : ""));
}
BENCHMARK(BM_LoadLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FreeAll(benchmark::State& state) {
  LevelScene s;
  const bool withFrame = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.level->LoadLevel(s.largest);
    s.frame();
    state.ResumeTiming();
    s.level->FreeAll();
    if (withFrame) s.frame();
  }
  state.SetLabel("Lv " + std::to_string(s.largest) + (withFrame ? " + the frame after" : ""));
}
BENCHMARK(BM_FreeAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The frame the two above add theirs to: the same scene with nothing loaded.
void BM_EmptyFrame(benchmark::State& state) {
  LevelScene s;
  for (auto _ : state) s.frame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
