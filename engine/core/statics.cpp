/*
 * Keeps one process-wide list of reset callbacks behind a mutex and runs them in registration
 * order.
 */
#include "engine/core/statics.hpp"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex& mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;  // guarded by mutex()
  return r;
}
}  // namespace

bool Statics::onReset(std::function<void()> reset) {
  std::lock_guard lock(mutex());
  resets().push_back(std::move(reset));
  return true;
}

void Statics::resetAll() {
  std::vector<std::function<void()>> copy;
  {
    std::lock_guard lock(mutex());
    copy = resets();
  }
  // The lock is released by now, so a reset may call onReset() without deadlocking on the mutex.
  for (auto& r : copy) r();
}

}  // namespace engine
