#include "engine/core/monotonic_clock.hpp"

#include <chrono>
#include <mutex>

namespace engine {
namespace {

struct Installed {
  std::mutex mutex;
  std::shared_ptr<MonotonicClock> clock;  // guarded by mutex; null: the steady clock
};

Installed& installed() {
  static Installed i;
  return i;
}

}  // namespace

std::int64_t MonotonicClock::now() {
  std::shared_ptr<MonotonicClock> clock;
  {
    // Held for the reading, so a clock that install() lets go meanwhile stays alive.
    Installed& i = installed();
    std::lock_guard lock(i.mutex);
    clock = i.clock;
  }
  if (clock) return clock->milliseconds();
  static const SteadyMonotonicClock steady;
  return steady.milliseconds();
}

void MonotonicClock::install(std::shared_ptr<MonotonicClock> clock) {
  Installed& i = installed();
  std::lock_guard lock(i.mutex);
  i.clock = std::move(clock);
}

void MonotonicClock::reset() {
  install(nullptr);
}

std::int64_t SteadyMonotonicClock::milliseconds() const {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
}

}  // namespace engine
