#include "platform/firebase/stand_in_workers.hpp"

#include <atomic>
#include <cassert>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/main_thread_inbox.hpp"
#include "engine/core/monotonic_clock.hpp"
#include "engine/core/real_time_waiter.hpp"
#include "engine/core/statics.hpp"

namespace platform::firebase {
namespace {

struct Workers {
  std::mutex lock;
  std::vector<std::jthread> threads;  // guarded by lock
  // Raised by each reset; work posted under an older value is dropped.
  std::atomic<unsigned> generation{0};
};

Workers& workers() {
  static Workers w;
  static const bool registered = engine::Statics::onReset([] {
    std::vector<std::jthread> stopping;
    {
      std::lock_guard guard(w.lock);
      stopping.swap(w.threads);
      ++w.generation;
    }
    for (auto& thread : stopping) thread.request_stop();
    // jthread joins as it goes.
  });
  (void)registered;
  return w;
}

// The waiter of the worker this thread is, and the real-time reading at which its work was
// started; null and 0 on other threads.
thread_local engine::RealTimeWaiter* currentWaiter = nullptr;
thread_local std::int64_t currentStart = 0;

}  // namespace

void StandInWorkers::run(std::function<void(std::stop_token stop)> work) {
  // Busy from here, so a move of the real-time clock waits for the new worker's work.
  auto waiter = std::make_shared<engine::RealTimeWaiter>();
  waiter->wake();
  // Read here: the thread may first run after the clock has moved.
  const std::int64_t start = engine::MonotonicClock::now();
  Workers& w = workers();
  std::lock_guard guard(w.lock);
  w.threads.emplace_back([work = std::move(work), waiter, start](std::stop_token stop) {
    currentWaiter = waiter.get();
    currentStart = start;
    work(stop);
    currentWaiter = nullptr;
    waiter->rest();
  });
}

namespace {

constexpr std::chrono::milliseconds kAwaitSlice{200};

// Waits a slice for `done`; when it is not there yet, looks again at the next frame.
void awaitOnMain(std::shared_future<void> done, unsigned generation) {
  if (workers().generation.load() != generation) return;
  if (done.wait_for(kAwaitSlice) == std::future_status::ready) return;
  engine::MainThreadInbox::post([done, generation] { awaitOnMain(done, generation); });
}

}  // namespace

void StandInWorkers::runAwaited(std::function<void(std::stop_token stop)> work) {
  auto finished = std::make_shared<std::promise<void>>();
  std::shared_future<void> done = finished->get_future().share();
  run([finished, work = std::move(work)](std::stop_token stop) {
    work(stop);
    finished->set_value();
  });
  const unsigned generation = workers().generation.load();
  engine::MainThreadInbox::post([done, generation] { awaitOnMain(done, generation); });
}

bool StandInWorkers::waitFor(std::stop_token stop, std::chrono::milliseconds delay) {
  engine::RealTimeWaiter* waiter = currentWaiter;
  assert(waiter && "waitFor is for the workers' own threads");
  const std::int64_t due = currentStart + delay.count();
  std::stop_callback onStop(stop, [waiter] { waiter->wake(); });
  std::unique_lock lock(waiter->mutex());
  // Nothing but the delay or a stop ends the wait.
  waiter->waitUntil(lock, due, [&stop] { return stop.stop_requested(); });
  return !stop.stop_requested();
}

void StandInWorkers::postToMain(std::function<void()> work) {
  Workers& w = workers();
  const unsigned generation = w.generation.load();
  engine::MainThreadInbox::post([&w, generation, work = std::move(work)] {
    if (w.generation.load() == generation) work();
  });
}

}  // namespace platform::firebase
