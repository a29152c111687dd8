#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <list>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/monotonic_clock.hpp"

namespace engine {

// Work that any thread hands to one draining thread (the main thread), each item due at
// once or after a delay on the monotonic clock, so moving the wall clock cannot stall it.
//
// The lock is held only to link an item in and to take items out; the drain runs items with
// it released, so an adding thread never waits on the work being run. An item is one list
// node, made by the adding thread before it takes the lock.
//
// The drain walks the queue once from the front with the time read when it starts. A due
// item is taken out before it runs (one that re-adds itself cannot run twice in a pass);
// items not due keep their places. Items added while the pass runs land at the end and are
// reached by the same pass: those without a delay run in it, delayed ones wait at least for
// the next pass. An item that throws is logged as the prefix followed by the exception's
// text and ends the pass; the items it did not reach stay queued, in order, for the next.
template <class Item>
class DelayedQueue {
 public:
  // `errorPrefix` starts the log line of an item that throws.
  explicit DelayedQueue(std::string errorPrefix) : errorPrefix_(std::move(errorPrefix)) {}
  DelayedQueue(const DelayedQueue&) = delete;
  DelayedQueue& operator=(const DelayedQueue&) = delete;

  // Queues `item`, due at every pass when `delayMs` is 0 (also the one running), else at the
  // first pass that starts `delayMs` or more after now (a negative delay: at the next pass).
  // Any thread.
  void add(Item item, std::int64_t delayMs = 0) {
    std::list<Entry> one;
    one.push_back(Entry{std::move(item), delayMs, delayMs == 0 ? 0 : MonotonicClock::now()});
    std::lock_guard lock(mutex_);
    queued_.splice(queued_.end(), one);
  }

  // Any thread.
  bool empty() const {
    std::lock_guard lock(mutex_);
    return queued_.empty();
  }

  // Drops every queued item; their captures are released outside the lock. Not during a
  // drain.
  void clear() {
    std::list<Entry> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(queued_);
  }

  // One pass, as above: `run(Item&)` is called for each due item. Returns how many ran. The
  // draining thread only; not from inside a pass.
  template <class Run>
  std::size_t drain(Run&& run) {
    assert(!draining_ && "a pass of a delayed queue cannot start inside another");
    std::list<Entry> pass;  // taken out of the queue, not yet looked at
    std::list<Entry> kept;  // looked at and not due, in queue order
    {
      std::lock_guard lock(mutex_);
      if (queued_.empty()) return 0;
      pass.swap(queued_);
    }
    draining_ = true;
    const std::int64_t now = MonotonicClock::now();
    std::size_t ran = 0;
    bool stopped = false;
    while (true) {
      while (!pass.empty() && !stopped) {
        auto first = pass.begin();
        if (!isDue(*first, now)) {
          kept.splice(kept.end(), pass, first);
          continue;
        }
        Item item = std::move(first->item);
        pass.erase(first);
        ++ran;
        stopped = !runLogged(run, item);
      }
      std::lock_guard lock(mutex_);
      if (!stopped && !queued_.empty()) {
        pass.swap(queued_);
        continue;
      }
      // What this pass did not run goes back before whatever was added since.
      queued_.splice(queued_.begin(), pass);
      queued_.splice(queued_.begin(), kept);
      break;
    }
    draining_ = false;
    return ran;
  }

 private:
  struct Entry {
    Item item;
    std::int64_t delayMs = 0;
    // Monotonic milliseconds of adding (not read for items without a delay).
    std::int64_t addedMs = 0;
  };

  static bool isDue(const Entry& e, std::int64_t now) {
    return e.delayMs == 0 || now - e.addedMs >= e.delayMs;
  }

  // False when the item threw (logged).
  template <class Run>
  bool runLogged(Run& run, Item& item) {
    try {
      run(item);
      return true;
    } catch (const std::exception& e) {
      logError(errorPrefix_ + e.what());
    } catch (...) {
      logError(errorPrefix_ + "unknown exception");
    }
    return false;
  }

  const std::string errorPrefix_;
  mutable std::mutex mutex_;
  std::list<Entry> queued_;  // guarded by mutex_
  bool draining_ = false;    // the draining thread only
};

}  // namespace engine
