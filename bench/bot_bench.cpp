// One frame (one physics step of 0.02 s) of twelve bots fighting each other and the player
// in an arena with two platforms: every bot senses, searches for platforms, chases, jumps and
// swings its combo as in a match; the player stands its ground. The engine's frame is measured
// against a bare Box2D world stepping the same thirteen bodies between the same boxes; the goal
// is at most three times the bare step.
//
// The bots' own ticks must allocate nothing: every allocation is counted (the global operator
// new is replaced in the counter) and BM_BotAllocations fails when a bot's frame or physics
// step made any over 1,000 frames once the fight runs. That count runs with the game's sound
// setting off: the headless sound device keeps a log of every sound started (for tests), and
// that log's entries are the device's allocations, not the bots'.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/bare_world.hpp"
#include "bench/support/fight_scene.hpp"
#include "bench/support/headless_engine.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/bot/ai_character.hpp"
#include "game/bot/bot_template.hpp"
#include "game/character/character_stats.hpp"

namespace {

constexpr int kBots = 12;
constexpr float kStep = 0.02f;
constexpr float kSpacing = 1.6f;
constexpr float kArenaHalfWidth = 14.0f;
// The fight warms up first: the first sightings, swings, deaths and respawns happen here.
constexpr int kSettleFrames = 300;
constexpr int kCountedFrames = 1000;

const bench_support::GroundBox kBoxes[] = {{{0.0f, -0.5f}, {2.0f * kArenaHalfWidth, 1.0f}},
                                           {{-kArenaHalfWidth - 0.5f, 5.0f}, {1.0f, 12.0f}},
                                           {{kArenaHalfWidth + 0.5f, 5.0f}, {1.0f, 12.0f}},
                                           {{-6.0f, 1.92f}, {4.0f, 0.16f}},
                                           {{6.0f, 2.8f}, {4.0f, 0.4f}}};

float botX(int i) {
  return (static_cast<float>(i) - kBots / 2) * kSpacing + 0.8f;
}

// A bot whose own ticks are counted.
using CountedBot = bench_support::CountedTicks<Battle::AICharacter>;

class BotScene {
 public:
  explicit BotScene(bool sound = true) {
    engine::Scene& scene = host_.scene();
    bench_support::setUpFight(scene, sound);
    bench_support::addGround(scene, kBoxes);
    bench_support::addPlayer(scene, 0.0f);
    for (int i = 0; i < kBots; ++i) buildBot(scene, i);
    for (int i = 0; i < kSettleFrames; ++i) host_.engine().step(kStep);
  }
  engine::Engine& engine() { return host_.engine(); }

 private:
  static void buildBot(engine::Scene& scene, int i) {
    engine::GameObject& root = scene.create("Character", nullptr, false);
    root.setLocalPosition({botX(i), 0.0f, 0.0f});
    auto& bot = root.add<CountedBot>();
    Battle::BotTemplate::Assemble(scene, bot);
    root.setActive(true);
    bot.Initialize();
    Battle::CharacterStats stats;
    stats.InitializeStats(Battle::Stats());
    bot.ApplyNewStats(stats);
    bot.Active();
  }

  bench_support::HeadlessEngine host_;
};

void BM_BotFrame(benchmark::State& state) {
  BotScene scene;
  for (auto _ : state) scene.engine().step(kStep);
}
BENCHMARK(BM_BotFrame);

void BM_BotAllocations(benchmark::State& state) {
  BotScene scene(false);
  bench_support::AllocationTally allocations;
  for (auto _ : state) {
    allocations += bench_support::countAllocations([&] {
      for (int i = 0; i < kCountedFrames; ++i) scene.engine().step(kStep);
    });
  }
  const long long botAllocations = allocations.scoped;
  const long long frameAllocations = allocations.all;
  const double frames = static_cast<double>(kCountedFrames) * state.iterations();
  state.counters["bot_tick_allocs_per_frame"] = static_cast<double>(botAllocations) / frames;
  state.counters["engine_allocs_per_frame"] = static_cast<double>(frameAllocations) / frames;
  if (botAllocations != 0) state.SkipWithError("a bot's own tick allocated");
}
BENCHMARK(BM_BotAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BareBox2DBots(benchmark::State& state) {
  bench_support::BarePatrol world(kArenaHalfWidth, 7.0f);
  for (const bench_support::GroundBox& box : kBoxes)
    world.addBox({box.center.x, box.center.y}, {box.size.x, box.size.y});
  for (int i = 0; i < kBots; ++i) world.addFighter(botX(i), 1.0f);
  world.addFighter(0.0f, 0.0f);
  for (int i = 0; i < kSettleFrames; ++i) world.step(kStep);
  for (auto _ : state) world.step(kStep);
}
BENCHMARK(BM_BareBox2DBots);

}  // namespace

BENCHMARK_MAIN();
