// The window's frame rate over 10 s of real time, frames doing no work: the game's pacer,
// which ends each frame on a running deadline, against the old way (sleep a period from each
// frame's start and start again from when the sleep returned), which adds every oversleep to
// the frame. The rate is the counter to read; the goal is 60.0 +- 0.1.

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/frame_pacer.hpp"

namespace {

constexpr int kTargetFps = 60;
constexpr double kPacerSeconds = 10.0;
// The baseline's shortfall shows within a few seconds.
constexpr double kBaselineSeconds = 3.0;

using SteadyClock = std::chrono::steady_clock;

double steadySeconds() {
  return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count();
}

void sleepUntil(double seconds) {
  std::this_thread::sleep_until(SteadyClock::time_point(
      std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds))));
}

template <class WaitForFrame>
void measureRate(benchmark::State& state, double seconds, WaitForFrame waitForFrame) {
  for (auto _ : state) {
    const double start = steadySeconds();
    long frames = 0;
    while (steadySeconds() - start < seconds) {
      waitForFrame();
      ++frames;
    }
    state.counters["fps"] = static_cast<double>(frames) / (steadySeconds() - start);
  }
}

void BM_GamePacerRate(benchmark::State& state) {
  app::FramePacer pacer(false, true, steadySeconds, sleepUntil);
  pacer.FirstDelta(kTargetFps);
  measureRate(state, kPacerSeconds, [&] { pacer.Next(kTargetFps); });
}
BENCHMARK(BM_GamePacerRate)->Unit(benchmark::kSecond)->Iterations(1);

void BM_SleepAPeriodFromEachFrameStartRate(benchmark::State& state) {
  double frameStart = steadySeconds();
  measureRate(state, kBaselineSeconds, [&] {
    sleepUntil(frameStart + 1.0 / kTargetFps);
    frameStart = steadySeconds();
  });
}
BENCHMARK(BM_SleepAPeriodFromEachFrameStartRate)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
