#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace engine {

namespace detail {
struct WaiterRecord;
}

// How a thread of ours waits on the engine's real-time clock (MonotonicClock), the clock of
// every plugin latency, real-time wait and watchdog. A thread owns one waiter; the waiter's
// mutex guards the thread's own state, and the thread sleeps with waitUntil.
//
// In a window the real-time clock is the steady system clock: waitUntil is a timed wait on
// a condition variable, and the wall decides when it ends.
//
// Headless (and in tests) the clock is a ManualMonotonicClock moved with the frames, 1/60 s
// a frame. A waiter then has no system deadline: it sleeps until the clock is moved. Each
// move wakes every waiter whose moment has come and returns only once each of them is
// asleep again with a later moment, or has nothing to do, and so does every waiter woken
// for new work meanwhile (wake). So an answer due 150 ms after a request is in the main
// thread's inbox at the first frame at which 150 ms of real time have passed, never at
// another one, however fast the frames run: a headless run is as deterministic as the game.
//
// The work a woken thread does before it waits again must not wait on the main thread,
// which may be moving the clock.
class RealTimeWaiter {
 public:
  RealTimeWaiter();
  ~RealTimeWaiter();
  RealTimeWaiter(const RealTimeWaiter&) = delete;
  RealTimeWaiter& operator=(const RealTimeWaiter&) = delete;

  // Guards the owner's state; held around waitUntil.
  std::mutex& mutex();

  // There is work for the owner: it counts as busy until it next sleeps, and a sleeping
  // owner wakes. Any thread, without holding mutex().
  void wake();

  // With `lock` held on mutex(): sleeps until `done()` holds or the real-time clock reads
  // `dueMs` or more (nothing: no moment of its own). Returns done(). The owner is busy
  // again when it returns. `done` is called with the lock held.
  bool waitUntil(std::unique_lock<std::mutex>& lock, std::optional<std::int64_t> dueMs,
                 const std::function<bool()>& done);

  // The owner has stopped working without sleeping again (its thread ended). Any thread.
  void rest();

  // Returns once every waiter is asleep with a moment still ahead, or with none: what is due
  // at the clock's present reading has been done. The main thread, never a waiter's owner.
  static void settleAll();

 private:
  std::shared_ptr<detail::WaiterRecord> record_;
};

namespace detail {
// Moves a manual clock through `step` (called under the waiters' lock, so no waiter reads
// the clock halfway) and returns once every waiter is settled, as said above.
void advanceWithWaiters(const std::function<void()>& step);
}  // namespace detail

}  // namespace engine
