/*
 * Gives each test a fresh headless engine over its own data folder and manual clocks. SetUp
 * installs the clocks before startEngine builds the engine, and TearDown stops the engine before
 * resetting them and deleting the folder. A restart replaces the engine alone, so files and clock
 * readings carry over.
 */
#include "tests/support/engine_test.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/log.hpp"

namespace testing_support {

std::filesystem::path makeTempDir(const char* prefix) {
  // mkdtemp overwrites the six trailing X characters in place, hence a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX"));
  char* made = mkdtemp(pattern.data());
  if (!made) throw std::runtime_error("cannot make a temporary folder");
  return made;
}

void EngineTest::SetUp() {
  engine::Log::clear();
  engine::Log::setPrintLevel(engine::LogLevel::Warning);
  dataPath_ = makeTempDir("dunvale-test-");
  clock_ = std::make_shared<engine::ManualWallClock>(kStartUtcMs, 0);
  engine::WallClock::install(clock_);
  monotonic_ = std::make_shared<engine::ManualMonotonicClock>();
  engine::MonotonicClock::install(monotonic_);
  startEngine();
}

void EngineTest::TearDown() {
  stopEngine();
  engine::WallClock::reset();
  engine::MonotonicClock::reset();
  std::error_code ec;
  std::filesystem::remove_all(dataPath_, ec);
  engine::Log::clear();
}

void EngineTest::startEngine() {
  engine::EngineOptions options;
  options.headless = true;
  options.dataPath = dataPath_;
  engine_ = std::make_unique<engine::Engine>(options);
  engine::installServices(*engine_, serviceOptions);
}

void EngineTest::stopEngine() {
  if (!engine_) return;
  engine_->quit();
  engine_.reset();
}

void EngineTest::restartEngine() {
  stopEngine();
  startEngine();
}

void EngineTest::step(double dt) {
  // The clocks take whole milliseconds, so the fraction is carried: 60 frames of 16.67 ms advance
  // about 1000 ms, not 960.
  wallRemainderMs_ += dt * 1000.0;
  double whole = std::floor(wallRemainderMs_);
  wallRemainderMs_ -= whole;
  clock_->advance(static_cast<std::int64_t>(whole));
  monotonic_->advance(static_cast<std::int64_t>(whole));
  engine_->step(dt);
}

void EngineTest::stepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) step(dt);
}

void EngineTest::run(double seconds, double dt) {
  // The small subtraction keeps a quotient a hair above 6 at 6 frames; 6.5 still becomes 7.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
  stepFrames(frames, dt);
}

}  // namespace testing_support
