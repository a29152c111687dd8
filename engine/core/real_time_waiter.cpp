#include "engine/core/real_time_waiter.hpp"

#include <algorithm>
#include <condition_variable>
#include <vector>

#include "engine/core/monotonic_clock.hpp"

namespace engine {
namespace detail {

struct WaiterRecord {
  // The owner's lock, and what its sleep waits on.
  std::mutex mutex;
  std::condition_variable sleep;
  // Both guarded by the registry's lock.
  bool busy = false;
  std::optional<std::int64_t> due;  // while asleep: the reading that ends the sleep
};

}  // namespace detail

namespace {

using detail::WaiterRecord;

// Every waiter, and the clock moves that wait for them. Lock order: a waiter's own lock may
// be held when this one is taken, never the other way round.
struct Registry {
  std::mutex mutex;
  std::condition_variable settled;                     // a waiter slept, rested or left
  std::vector<std::shared_ptr<WaiterRecord>> waiters;  // guarded by mutex
};

Registry& registry() {
  static Registry r;
  return r;
}

// Asleep with no moment of its own, or one still ahead of `now`. Under the registry's lock.
bool isSettled(const WaiterRecord& w, std::int64_t now) {
  return !w.busy && !(w.due && *w.due <= now);
}

}  // namespace

RealTimeWaiter::RealTimeWaiter() : record_(std::make_shared<WaiterRecord>()) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.waiters.push_back(record_);
}

RealTimeWaiter::~RealTimeWaiter() {
  Registry& r = registry();
  {
    std::lock_guard lock(r.mutex);
    std::erase(r.waiters, record_);
  }
  r.settled.notify_all();
}

std::mutex& RealTimeWaiter::mutex() {
  return record_->mutex;
}

void RealTimeWaiter::wake() {
  {
    std::lock_guard lock(registry().mutex);
    record_->busy = true;
  }
  // Taken so that an owner between its look at the work and its sleep cannot miss this.
  std::lock_guard own(record_->mutex);
  record_->sleep.notify_all();
}

bool RealTimeWaiter::waitUntil(std::unique_lock<std::mutex>& lock,
                               std::optional<std::int64_t> dueMs,
                               const std::function<bool()>& done) {
  Registry& r = registry();
  WaiterRecord& w = *record_;
  while (!done()) {
    std::optional<std::chrono::steady_clock::time_point> deadline;
    {
      // The clock is read and the sleep declared in one step, so a move of the clock either
      // comes before (and is seen here) or after (and wakes this sleep).
      std::lock_guard registered(r.mutex);
      if (dueMs && *dueMs <= MonotonicClock::now()) return done();
      w.busy = false;
      w.due = dueMs;
      if (dueMs) deadline = MonotonicClock::steadyTimeOfNow(*dueMs);
    }
    r.settled.notify_all();
    if (deadline) {
      w.sleep.wait_until(lock, *deadline);
    } else {
      w.sleep.wait(lock);
    }
    std::lock_guard registered(r.mutex);
    w.busy = true;
    w.due.reset();
  }
  return true;
}

void RealTimeWaiter::rest() {
  Registry& r = registry();
  {
    std::lock_guard lock(r.mutex);
    record_->busy = false;
    record_->due.reset();
  }
  r.settled.notify_all();
}

namespace detail {

void advanceWithWaiters(const std::function<void()>& step) {
  Registry& r = registry();
  std::vector<std::shared_ptr<WaiterRecord>> due;
  {
    std::lock_guard lock(r.mutex);
    step();
    const std::int64_t now = MonotonicClock::now();
    for (const auto& w : r.waiters) {
      if (!w->busy && w->due && *w->due <= now) due.push_back(w);
    }
  }
  for (const auto& w : due) {
    std::lock_guard own(w->mutex);
    w->sleep.notify_all();
  }
  RealTimeWaiter::settleAll();
}

}  // namespace detail

void RealTimeWaiter::settleAll() {
  Registry& r = registry();
  std::unique_lock lock(r.mutex);
  r.settled.wait(lock, [&r] {
    const std::int64_t now = MonotonicClock::now();
    return std::all_of(r.waiters.begin(), r.waiters.end(),
                       [now](const auto& w) { return isSettled(*w, now); });
  });
}
}  // namespace engine
