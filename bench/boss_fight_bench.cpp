// Boss fights, each of one cast in an arena, the player inside the box striking twice a
// second: boss level 2's (the Bear idles, turns to the player, roars and slashes at it over
// and over; the demon archer looses arrows at it), and each later boss alone (ScaryCrow walks
// up, runs, strikes, slams and charges through the arena; the Executioner walks up, leaps,
// slams, throws its axes and swings its combo; GreenMecha walks up, punches, slams, raises its
// spikes and launches its rockets; HornetRequiem swings its combo, flies up and dives, and
// dashes along the floor off the walls; the NineTailFox runs at the player, kicks, breathes
// its laser and launches its fire orb; Renek walks up, slashes, dashes through and runs on
// past a player too close).
//
// No boss tick may allocate once the fight has run its first second: every allocation is
// counted (the global operator new is replaced in the counter) and BM_BossFightAllocations
// fails when a boss's frame or physics step, or the arena's frame, made any over ten minutes
// of fight. The hits themselves (the damage numbers) are the player's and are not counted.
// The count runs with the game's sound setting off (see setUpFight).

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/fight_scene.hpp"
#include "bench/support/headless_engine.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "game/boss/archer_demon.hpp"
#include "game/boss/bear.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/boss_template.hpp"
#include "game/boss/executioner/executioner.hpp"
#include "game/boss/greenmecha/green_mecha.hpp"
#include "game/boss/hornetrequiem/hornet_requiem.hpp"
#include "game/boss/ninetailfox/nine_tail_fox.hpp"
#include "game/boss/renek/renek.hpp"
#include "game/boss/scarycrow/scary_crow.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"

namespace {

constexpr float kStep = 0.02f;
// The first second of the fight: the first sighting, the first raging, the first hits.
constexpr int kSettleFrames = 50;
// Ten minutes of fight.
constexpr int kCountedFrames = 30000;
// The player strikes every this many frames.
constexpr int kStrikeEvery = 25;
// Enough health that the pool never runs out during the count.
constexpr float kBossHealth = 1.0e7f;
// Enough that the player never falls during the count either.
constexpr float kPlayerHealth = 1.0e7f;

template <class B>
using Counted = bench_support::CountedTicks<B>;

class CountedArena : public Battle::BossFightArena {
 protected:
  void update() override {
    bench_support::CountingScope scope;
    BossFightArena::update();
  }
};

// One boss of a cast: how it is built, its file and where it stands.
struct CastMember {
  Battle::Boss& (*build)(engine::Scene&, engine::GameObject& arena, const char* content, float x);
  const char* content;
  float x;
};

struct Cast {
  const char* name;
  std::vector<CastMember> bosses;
};

class BossFightScene {
 public:
  explicit BossFightScene(const Cast& cast, bool sound = true) {
    engine::Scene& scene = host_.scene();
    bench_support::setUpFight(scene, sound);
    bench_support::addGround(scene, {0.0f, -0.5f}, {42.0f, 1.0f});
    bench_support::addGround(scene, {-20.75f, 12.0f}, {1.5f, 40.0f});
    bench_support::addGround(scene, {20.75f, 12.0f}, {1.5f, 40.0f});
    Battle::PlayerManager& player = bench_support::addPlayer(scene, 2.0f);
    // The player outlives the count: its deaths and respawns are its own, not the boss's, and
    // a dash hits it inside the boss's frame step.
    player.playerController->stats.health = kPlayerHealth;
    player.playerController->stats.currentHealth = kPlayerHealth;

    engine::GameObject& arenaObject = scene.create("BossFightArena");
    auto& arena = arenaObject.add<CountedArena>();
    engine::GameObject& centre = scene.create("Center", &arenaObject.transform());
    centre.setLocalPosition({3.0f, 4.0f, 0.0f});
    arena.center = &centre.transform();
    arena.arenaRangeX = 24.0f;
    arena.arenaRangeY = 12.0f;
    for (const CastMember& member : cast.bosses) {
      arena.bosses.push_back(&member.build(scene, arenaObject, member.content, member.x));
    }
    arena.Initialize();
    for (int i = 0; i < kSettleFrames; ++i) frame();
  }

  void frame() {
    if (frame_ % kStrikeEvery == 0) engine::Input::injectKeyDown(engine::Key::F);
    if (frame_ % kStrikeEvery == 1) engine::Input::injectKeyUp(engine::Key::F);
    ++frame_;
    host_.engine().step(kStep);
  }

  template <class B, class Handle>
  static Battle::Boss& boss(engine::Scene& scene, engine::GameObject& arena, const char* content,
                            float x) {
    engine::GameObject& root = scene.create("Boss", &arena.transform(), false);
    root.setLocalPosition({x, 0.0f, 0.0f});
    B& b = root.add<B>();
    const engine::ContentRecord data = engine::ContentRecord::load(content);
    Battle::BossTemplate::Assemble<Handle>(scene, b, data);
    b.AssembleParts(scene, data);
    b.stats.health = kBossHealth;
    root.setActive(true);
    return b;
  }

 private:
  bench_support::HeadlessEngine host_;
  long long frame_ = 0;
};

const std::vector<Cast>& Casts() {
  static const std::vector<Cast> casts{
      {"boss level 2",
       {{&BossFightScene::boss<Counted<Battle::ArcherDemon>, Battle::ArcherDemonAnimator>,
         "bosses/archer_demon.json", 10.0f},
        {&BossFightScene::boss<Counted<Battle::Bear>, Battle::BearAnimator>, "bosses/bear.json",
         5.0f}}},
      {"ScaryCrow",
       {{&BossFightScene::boss<Counted<Battle::ScaryCrow>, Battle::ScaryCrowAnimator>,
         "bosses/scary_crow.json", 9.0f}}},
      {"Executioner",
       {{&BossFightScene::boss<Counted<Battle::Executioner>, Battle::ExecutionerAnimator>,
         "bosses/executioner.json", 9.0f}}},
      {"GreenMecha",
       {{&BossFightScene::boss<Counted<Battle::GreenMecha>, Battle::GreenMechaAnimator>,
         "bosses/green_mecha.json", 8.0f}}},
      {"HornetRequiem",
       {{&BossFightScene::boss<Counted<Battle::HornetRequiem>, Battle::HornetRequiemAnimator>,
         "bosses/hornet_requiem.json", 8.0f}}},
      {"NineTailFox",
       {{&BossFightScene::boss<Counted<Battle::NineTailFox>, Battle::NineTailFoxAnimator>,
         "bosses/nine_tail_fox.json", 8.0f}}},
      {"Renek",
       {{&BossFightScene::boss<Counted<Battle::Renek>, Battle::RenekAnimator>, "bosses/renek.json",
         8.0f}}},
  };
  return casts;
}

const Cast& CastOf(const benchmark::State& state) {
  return Casts().at(static_cast<std::size_t>(state.range(0)));
}

void CastArgs(benchmark::internal::Benchmark* bench) {
  for (std::size_t i = 0; i < Casts().size(); ++i) bench->Arg(static_cast<int64_t>(i));
}

void BM_BossFightFrame(benchmark::State& state) {
  BossFightScene scene(CastOf(state));
  state.SetLabel(CastOf(state).name);
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_BossFightFrame)->Apply(CastArgs);

void BM_BossFightAllocations(benchmark::State& state) {
  BossFightScene scene(CastOf(state), false);
  state.SetLabel(CastOf(state).name);
  bench_support::AllocationTally allocations;
  for (auto _ : state) {
    allocations += bench_support::countAllocations([&] {
      for (int i = 0; i < kCountedFrames; ++i) scene.frame();
    });
  }
  const long long bossAllocations = allocations.scoped;
  const long long frameAllocations = allocations.all;
  const double frames = static_cast<double>(kCountedFrames) * state.iterations();
  state.counters["boss_tick_allocs"] = static_cast<double>(bossAllocations);
  state.counters["boss_tick_allocs_per_frame"] = static_cast<double>(bossAllocations) / frames;
  state.counters["engine_allocs_per_frame"] = static_cast<double>(frameAllocations) / frames;
  if (bossAllocations != 0) {
    state.SkipWithError((std::string(CastOf(state).name) + ": boss ticks allocated " +
                         std::to_string(bossAllocations) + " times")
                            .c_str());
  }
}
BENCHMARK(BM_BossFightAllocations)->Apply(CastArgs)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
