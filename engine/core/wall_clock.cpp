#include "engine/core/wall_clock.hpp"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

std::mutex& clockMutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<WallClock>& installed() {
  static std::shared_ptr<WallClock> clock;  // guarded by clockMutex()
  return clock;
}

const SystemWallClock& systemClock() {
  static SystemWallClock clock;
  return clock;
}

}  // namespace

const WallClock& WallClock::current() {
  std::lock_guard lock(clockMutex());
  if (installed()) return *installed();
  return systemClock();
}

void WallClock::install(std::shared_ptr<WallClock> clock) {
  std::lock_guard lock(clockMutex());
  installed() = std::move(clock);
}

void WallClock::reset() {
  install(nullptr);
}

std::int64_t SystemWallClock::utcMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::localOffsetMinutes(std::int64_t utcMs) const {
  std::time_t t = static_cast<std::time_t>(utcMs / 1000);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace engine
