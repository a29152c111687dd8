#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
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
  // How often waitIfLagging() waited.
  std::uint64_t lagWaits() const;
  // The last commit tried failed, and its changes are held for the next try.
  bool failing() const;
  // Changes held after a failed commit (a clear counts as one).
  std::size_t heldChanges() const;

 private:
  void run();
  void report(const std::optional<std::string>& failure, std::size_t changes) noexcept;

  const std::string file_;
  const Commit commit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;       // the writer waits here for changes
  std::condition_variable committed_;  // waitCommitted() waits here for the writer
  StoreChanges incoming_;              // guarded by mutex_: handed over, not yet taken
  std::uint64_t handedOver_ = 0;       // guarded by mutex_: hand-overs that asked for a try
  std::uint64_t tried_ = 0;            // guarded by mutex_: of those, the ones tried
  // Guarded by mutex_: when the oldest changes in incoming_ were handed over, and those of the
  // batch the writer is trying (up to hand-over number trying_); none when there are none.
  std::optional<Clock::time_point> incomingSince_;
  std::optional<Clock::time_point> tryingSince_;
  std::uint64_t trying_ = 0;
  std::uint64_t lagWaits_ = 0;   // guarded by mutex_
  bool failing_ = false;         // guarded by mutex_
  std::size_t heldChanges_ = 0;  // guarded by mutex_
  bool stopping_ = false;        // guarded by mutex_
  bool loggedFailing_ = false;   // writer thread only
  std::thread thread_;           // last: starts once the fields above exist
};

}  // namespace engine
