#include "engine/core/monotonic_clock.hpp"

#include <chrono>
#include <mutex>

#include "engine/core/real_time_waiter.hpp"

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

// Held for the reading, so a clock that install() lets go meanwhile stays alive.
std::shared_ptr<const MonotonicClock> current() {
  Installed& i = installed();
  std::lock_guard lock(i.mutex);
  if (i.clock) return i.clock;
  static const auto steady = std::make_shared<const SteadyMonotonicClock>();
  return steady;
}

}  // namespace

std::int64_t MonotonicClock::now() {
  return current()->milliseconds();
}

std::optional<std::chrono::steady_clock::time_point> MonotonicClock::steadyTimeOfNow(
    std::int64_t ms) {
  return current()->steadyTimeOf(ms);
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

std::optional<std::chrono::steady_clock::time_point> SteadyMonotonicClock::steadyTimeOf(
    std::int64_t ms) const {
  return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms));
}

void ManualMonotonicClock::advance(std::int64_t ms) {
  if (ms <= 0) return;
  detail::advanceWithWaiters([this, ms] { ms_ += ms; });
}

}  // namespace engine
