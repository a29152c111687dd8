#include "app/game_runner.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "app/device_option.hpp"
#include "app/first_scene.hpp"
#include "app/frame_pacer.hpp"
#include "app/lifecycle_signals.hpp"
#include "app/quit_signal.hpp"
#include "app/quit_wait.hpp"
#include "engine/core/control_escape.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/monotonic_clock.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/host/services.hpp"
#include "engine/render/render_service.hpp"
#include "engine/storage/data_folder_lock.hpp"
#include "engine/storage/key_value_store.hpp"
#include "platform/firebase/remote_config_file.hpp"
#include "platform/firebase/stand_in_settings.hpp"

namespace app {
namespace {

constexpr int kFallbackFrameRate = 60;
// Between the frames of the quit's wait for the event log's answers, which come from the web.
constexpr std::chrono::milliseconds kQuitWaitPause{5};

using SteadyClock = std::chrono::steady_clock;

double steadySeconds() {
  return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count();
}

// Takes a time on the scale of steadySeconds, as both count from the steady clock's epoch; a time
// already past does not wait.
void sleepUntil(double seconds) {
  std::this_thread::sleep_until(SteadyClock::time_point(
      std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds))));
}

// Messages name files and quote their bytes; escaped, each stays one line.
void printError(const std::string& message) {
  std::fprintf(stderr, "dunvale: %s\n", engine::escapeControls(message).c_str());
}

// Headless runs step faster than real time: the wall clock and the engine's real-time clock
// move with the frames, so that timers on the one and the threads waiting on the other (the
// simulated phone's answers, the stand-ins' latencies) agree with the game's clock.
class FrameClocks {
 public:
  FrameClocks()
      : wall_(std::make_shared<engine::ManualWallClock>(
            engine::SystemWallClock().utcMilliseconds(),
            engine::SystemWallClock().localOffsetMinutes(
                engine::SystemWallClock().utcMilliseconds()))),
        realTime_(std::make_shared<engine::ManualMonotonicClock>(
            engine::SteadyMonotonicClock().milliseconds())) {
    engine::WallClock::install(wall_);
    engine::MonotonicClock::install(realTime_);
  }
  ~FrameClocks() {
    engine::WallClock::reset();
    engine::MonotonicClock::reset();
  }

  void advance(double seconds) {
    remainderMs_ += seconds * 1000.0;
    const double whole = std::floor(remainderMs_);
    remainderMs_ -= whole;
    wall_->advance(static_cast<std::int64_t>(whole));
    realTime_->advance(static_cast<std::int64_t>(whole));
  }

 private:
  std::shared_ptr<engine::ManualWallClock> wall_;
  std::shared_ptr<engine::ManualMonotonicClock> realTime_;
  double remainderMs_ = 0.0;
};

class FrameLoop {
 public:
  // `clocks`: the headless clocks, null in a window.
  FrameLoop(engine::Engine& engine, const Options& options, FrameClocks* clocks)
      : engine_(engine), options_(options), clocks_(clocks) {}

  void run() {
    FramePacer pacer(options_.headless, limited(), steadySeconds, sleepUntil);
    double delta = pacer.FirstDelta(frameRate());
    while (!shouldStop()) {
      if (options_.headless) handOnLifecycleSignals();
      if (clocks_) clocks_->advance(delta);
      engine_.step(delta);
      ++frames_;
      delta = pacer.Next(frameRate());
    }
  }

  bool limited() const { return options_.frames.has_value() || options_.seconds.has_value(); }

 private:
  static int frameRate() {
    // FramePacer divides by this rate, so zero or less must not reach it.
    const int fps = engine::Time::targetFrameRate();
    return fps > 0 ? fps : kFallbackFrameRate;
  }

  bool shouldStop() const {
    // Asked before the first step too, so a signal during set-up ends the run with no frame
    // played. With --frames 3, steps run at counts 0, 1 and 2.
    if (quitSignalled() || engine_.quitRequested()) return true;
    if (options_.frames && frames_ >= *options_.frames) return true;
    // A hair of slack so that 600 frames of 1/60 s make 10 s despite rounding.
    if (options_.seconds && engine::Time::unscaledTime() + 1e-9 >= *options_.seconds) {
      return true;
    }
    return false;
  }

  engine::Engine& engine_;
  const Options& options_;
  FrameClocks* clocks_;
  long long frames_ = 0;
};

}  // namespace

int runGame(const Options& options) {
  if (options.dataDir.empty()) {
    printError("no data folder: HOME is not set; give one with --data-dir");
    return 1;
  }
  if (!options.remoteConfig.empty()) {
    auto file = platform::firebase::RemoteConfigFile::load(options.remoteConfig);
    if (!file.error.empty()) {
      printError(file.error);
      return 2;
    }
    auto settings = platform::firebase::StandInSettings::current();
    settings.remoteValues = std::move(file.values);
    platform::firebase::StandInSettings::set(std::move(settings));
  }
  // Held until the engine below has saved and gone.
  const engine::DataFolderLock folderLock(options.dataDir);
  if (folderLock.state() == engine::DataFolderLock::State::InUse) {
    printError("the data folder " + options.dataDir.string() +
               " is in use by another running game; quit that one or give another --data-dir");
    return 1;
  }
  installQuitSignals();
  if (options.headless) installLifecycleSignals();
  const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();

  // Installed before the engine is built, so every service reads the same clock from the start.
  std::unique_ptr<FrameClocks> clocks;
  if (options.headless) clocks = std::make_unique<FrameClocks>();

  engine::EngineOptions engineOptions;
  engineOptions.headless = options.headless;
  engineOptions.dataPath = options.dataDir;
  engineOptions.seed = seed;
  engine::Engine engine(engineOptions);

  engine::ServiceOptions serviceOptions;
  serviceOptions.headless = options.headless;
  serviceOptions.screenshotPath = options.screenshot;
  serviceOptions.drawOnlyWhenAsked = true;
  try {
    engine::installServices(engine, serviceOptions);
  } catch (const std::exception& e) {
    printError(e.what());
    return 1;
  }
  if (folderLock.state() == engine::DataFolderLock::State::Unavailable) {
    engine::logWarning("dunvale: " + folderLock.error() +
                       "; another game could use the data folder at the same time");
  }
  applyDeviceToEngine();
  engine::logInfo("dunvale: running " + std::string(options.headless ? "headless" : "in a window") +
                  ", seed " + std::to_string(seed) + ", data in " + options.dataDir.string());
  if (!options.frames && !options.seconds) {
    engine::logInfo(std::string("dunvale: no --frames or --seconds: running until ") +
                    (options.headless ? "" : "the window is closed or ") +
                    "Ctrl-C (SIGINT or SIGTERM)");
  }

  buildFirstScene(engine.scene());
  int code = 0;
  try {
    FrameLoop(engine, options, clocks.get()).run();
    waitForPostsInFlight(QuitWait{.seconds = steadySeconds,
                                  .stepFrame =
                                      [&] {
                                        if (clocks) clocks->advance(FramePacer::kHeadlessFrame);
                                        engine.step(FramePacer::kHeadlessFrame);
                                      },
                                  .pause = [] { std::this_thread::sleep_for(kQuitWaitPause); }});
  } catch (const std::exception& e) {
    printError(std::string("stopped by an error: ") + e.what());
    code = 1;
  }
  engine.quit();
  if (auto* render = engine::RenderService::current(); render && render->screenshotFailed()) {
    printError("the screenshot could not be written to " + options.screenshot.string());
    code = 1;
  }
  if (auto* store = engine.service<engine::KeyValueStore>(); store && store->lastSaveFailed()) {
    printError("the stored state could not be saved to " + store->filePath().string());
    code = 1;
  }
  return code;
}

}  // namespace app
