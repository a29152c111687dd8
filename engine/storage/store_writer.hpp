#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/store_changes.hpp"

namespace engine {

// Commits a store's changes on a thread of its own, so that the frame that made them does not
// wait for the disk (a commit's writes, and now and then a sync of the log, can take tens of
// milliseconds on a busy disk).
//
// The main thread hands changes over and goes on. The writer commits them in the order they
// were handed over, one commit per batch; batches that pile up while a commit runs are folded
// into the next one. A commit that fails (a full disk) keeps its changes: they are merged with
// the later ones and tried again at the next hand-over, and the writer logs once that saving
// stopped and once that it resumed.
//
// What a crash can lose is bounded by waitIfLagging(): the frame calls it, and waits only when
// a change has gone uncommitted for longer than kMaxCommitLag (a stalled disk).
class StoreWriter {
 public:
  using Clock = std::chrono::steady_clock;
  // How long a change handed over may stay uncommitted before the frame waits for it.
  static constexpr Clock::duration kMaxCommitLag = std::chrono::milliseconds(100);

  // Runs on the writer's thread, never two at once. Commits the changes in one transaction and
  // returns nothing, or returns why it could not (the changes are then kept for the next try).
  using Commit = std::function<std::optional<std::string>(const StoreChanges&)>;

  // `file` names the store in the log.
  StoreWriter(std::string file, Commit commit);
  // Tries whatever was handed over and not yet tried, then stops the thread.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // The frame's side: handOver(), waitCommitted() and waitIfLagging() are called by one thread
  // (the frame's), never two at once. None of them takes a lock the writer holds: the writer
  // runs at a lower priority, and one preempted while holding such a lock would stall the frame.

  // Returns at once. Empty changes ask only for another try of changes that failed (nothing
  // at all when none did).
  void handOver(StoreChanges changes);
  // Blocks until everything handed over before the call has been tried: committed, or failed.
  void waitCommitted();
  // When a change handed over and not yet tried is older than kMaxCommitLag at `now`, blocks
  // until it has been tried (committed, or failed and held) and returns true. Never waits while
  // the last try failed: that failure is known and logged, and a failing disk would hold the
  // frame for nothing.
  bool waitIfLagging(Clock::time_point now);
  // How often waitIfLagging() waited. Any thread.
  std::uint64_t lagWaits() const { return lagWaits_.load(); }
  // The last commit tried failed, and its changes are held for the next try. Any thread.
  bool failing() const { return failing_.load(); }
  // Changes held after a failed commit (a clear counts as one). Any thread.
  std::size_t heldChanges() const { return heldChanges_.load(); }

 private:
  // One hand-over on its way to the writer; batches are pushed onto a list that the writer
  // takes whole, so neither side ever waits for the other.
  struct Batch {
    StoreChanges changes;
    std::uint64_t number = 0;  // the hand-over's number, counted from 1
    // The next in the list: an older batch on the way in, a newer one once the writer turned
    // the list round.
    Batch* next = nullptr;
  };
  // When a hand-over that brought changes was made. Frame's thread only.
  struct Stamp {
    std::uint64_t number;
    Clock::time_point at;
  };

  void run();
  // Waits until every hand-over up to `number` has been tried.
  void waitTried(std::uint64_t number);
  void report(const std::optional<std::string>& failure, std::size_t changes) noexcept;

  const std::string file_;
  const Commit commit_;
  std::atomic<Batch*> incoming_{nullptr};  // newest first; the writer takes the whole list
  std::atomic<std::uint32_t> wakes_{0};    // bumped after each push and at the stop
  std::atomic<std::uint64_t> tried_{0};    // hand-overs tried, by number; set by the writer
  std::atomic<bool> stopping_{false};
  std::atomic<bool> failing_{false};         // set by the writer
  std::atomic<std::size_t> heldChanges_{0};  // set by the writer
  std::atomic<std::uint64_t> lagWaits_{0};
  std::uint64_t handedOver_ = 0;  // frame's thread only: the last hand-over's number
  std::deque<Stamp> stamps_;      // frame's thread only: possibly untried, oldest first
  bool loggedFailing_ = false;    // writer thread only
  std::thread thread_;            // last: starts once the fields above exist
};

}  // namespace engine
