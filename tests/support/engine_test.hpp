#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/monotonic_clock.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/host/services.hpp"

namespace testing_support {

// A headless engine with a manual clock and a fresh data folder per test. Frames are stepped
// by hand; the wall and monotonic clocks move with them. Everything, statics included, is torn down
// after each test.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { serviceOptions.fakeHttp = true; }

  static constexpr double kFrame = 1.0 / 60.0;
  // 2026-01-01 00:00:00 UTC.
  static constexpr std::int64_t kStartUtcMs = 1767225600000LL;

  void SetUp() override;
  void TearDown() override;

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return engine_->scene(); }
  const std::filesystem::path& dataPath() const { return dataPath_; }
  engine::ManualWallClock& clock() { return *clock_; }
  // Moves with the frames like the wall clock, which a test may also set back or forward.
  engine::ManualMonotonicClock& monotonicClock() { return *monotonic_; }

  // One frame of `dt` real seconds.
  void step(double dt = kFrame);
  void stepFrames(int frames, double dt = kFrame);
  // Frames of `dt` until `seconds` of real time have passed.
  void run(double seconds, double dt = kFrame);

  // Quits and rebuilds the engine over the same data folder, as the next run of the program.
  void restartEngine();

  // Options for the services of the next engine built (call before restartEngine or in the
  // test's own SetUp before EngineTest::SetUp). Web requests go to the fake transport.
  engine::ServiceOptions serviceOptions;

 private:
  void startEngine();
  void stopEngine();

  std::filesystem::path dataPath_;
  std::shared_ptr<engine::ManualWallClock> clock_;
  std::shared_ptr<engine::ManualMonotonicClock> monotonic_;
  std::unique_ptr<engine::Engine> engine_;
  double wallRemainderMs_ = 0.0;
};

// A fresh empty folder under the system's temporary folder, removed by the caller.
std::filesystem::path makeTempDir(const char* prefix);

// A test with a fresh empty folder of its own and no engine; the folder goes after the test.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = makeTempDir("dunvale-dir-"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
};

}  // namespace testing_support
