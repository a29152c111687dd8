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

// What current() hands out. It takes the installed clock anew for every call and holds it
// for that call, so a caller on another thread never reads a clock that install() or reset()
// has meanwhile let go.
class CurrentClock final : public WallClock {
 public:
  std::int64_t utcMilliseconds() const override { return held()->utcMilliseconds(); }
  int localOffsetMinutes(std::int64_t utcMs) const override {
    return held()->localOffsetMinutes(utcMs);
  }

 private:
  static std::shared_ptr<const WallClock> held() {
    std::lock_guard lock(clockMutex());
    if (installed()) return installed();
    // Not owned: the system clock lives as long as the program.
    return std::shared_ptr<const WallClock>(std::shared_ptr<const WallClock>(), &systemClock());
  }
};

}  // namespace

const WallClock& WallClock::current() {
  static const CurrentClock current;
  return current;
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
