// From the AdMob plugin's dismissal of the interstitial shown at Play to the match's first
// frame: the plugin reports on its own thread, the bridge queues the report, the adapter
// queues the close for the game, and the game starts the match. Goal: the match stands at
// the end of the first frame after the dismissal (counter "frames" 1), well under one frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/headless_engine.hpp"
#include "engine/core/monotonic_clock.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/net/reachability.hpp"
#include "engine/ui/ui_button.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "platform/android/simulated_admob_plugin.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "sdk/ads/networks/ads_facade_builder.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// A frame of real time, in the clocks' whole milliseconds.
constexpr std::int64_t kFrameMs = 17;
// Past the game's preload of the interstitial.
constexpr int kMenuFrames = 240;
constexpr int kMaxFrames = 60;

std::shared_ptr<platform::android::SimulatedAdmobPlugin> admobPlugin() {
  for (auto& plugin : platform::android::SimulatedAdmobPlugin::instances()) {
    if (plugin->type() == platform::android::kAdmobType) return plugin;
  }
  return nullptr;
}

// The headless game's clocks, moved with the frames as `dunvale --headless` moves them, so
// the plugin's thread answers in step with the game.
struct FrameClocks {
  FrameClocks() {
    engine::WallClock::install(wall);
    engine::MonotonicClock::install(realTime);
  }
  ~FrameClocks() {
    engine::WallClock::reset();
    engine::MonotonicClock::reset();
  }
  void frame(engine::Engine& engine) {
    wall->advance(kFrameMs);
    realTime->advance(kFrameMs);
    engine.step(kFrame);
  }
  std::shared_ptr<engine::ManualWallClock> wall =
      std::make_shared<engine::ManualWallClock>(1767225600000LL);
  std::shared_ptr<engine::ManualMonotonicClock> realTime =
      std::make_shared<engine::ManualMonotonicClock>(1000);
};

void BM_AdmobDismissalToMatchFrame(benchmark::State& state) {
  engine::Reachability::setOverride(true);
  FrameClocks clocks;
  int framesTaken = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto host = std::make_unique<bench_support::HeadlessEngine>();
    auto profile = platform::android::DeviceProfile::current();
    profile.adNetworks[platform::android::kAdmobType] = platform::android::AdNetworkScript{
        .fullShow = platform::android::ShowAnswer::StaysOpen, .latencyMs = 50};
    platform::android::DeviceProfile::install(profile);
    engine::Scene& scene = host->scene();
    scene.create("AdsProcessCB").add<AdsProcessCB>();
    scene.create("SDKManager").add<rodove::sdk::SDKManager>().counSessionGame = 1;
    rodove::sdk::buildAdsFacade(scene, {rodove::sdk::AdsAdmobMy::CreateInScene(scene)});
    Battle::ArenaScene::BuildGame(scene);
    for (int i = 0; i < kMenuFrames; ++i) clocks.frame(host->engine());
    auto* game = Battle::GameManager::Instance();
    auto* menu = dynamic_cast<Battle::MenuScreen*>(
        Battle::UIManager::Instance()->GetScreen(Battle::ScreenName::MENU));
    menu->playButton->click();
    for (int i = 0; i < 10; ++i) clocks.frame(host->engine());
    auto plugin = admobPlugin();
    if (!plugin || game->levelController->currentLevel) {
      state.SkipWithError("the interstitial did not hold the match back");
      break;
    }
    plugin->callBack("onFullDismissed");
    // The plugin's thread has sent it before the frame begins, as on a phone.
    platform::android::HelperLibrary::waitForAnswers();
    state.ResumeTiming();
    int frames = 0;
    while (!game->levelController->currentLevel && frames < kMaxFrames) {
      clocks.frame(host->engine());
      ++frames;
    }
    state.PauseTiming();
    framesTaken = frames;
    plugin.reset();
    host.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = framesTaken;
  engine::Reachability::setOverride(std::nullopt);
}
BENCHMARK(BM_AdmobDismissalToMatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
