#pragma once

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

// Commits a store's changes on a thread of its own, so that the frame that made them never
// waits for the disk (a commit's writes, and now and then a sync of the log, can take tens of
// milliseconds on a busy disk).
//
// The main thread hands changes over and goes on. The writer commits them in the order they
// were handed over, one commit per batch; batches that pile up while a commit runs are folded
// into the next one. A commit that fails (a full disk) keeps its changes: they are merged with
// the later ones and tried again at the next hand-over, and the writer logs once that saving
// stopped and once that it resumed.
class StoreWriter {
 public:
  // Runs on the writer's thread, never two at once. Commits the changes in one transaction and
  // returns nothing, or returns why it could not (the changes are then kept for the next try).
  using Commit = std::function<std::optional<std::string>(const StoreChanges&)>;

  // `file` names the store in the log.
  StoreWriter(std::string file, Commit commit);
  // Tries once more whatever was handed over, then stops the thread.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // Returns at once. Empty changes ask only for another try of changes that failed (nothing
  // at all when none did).
  void handOver(StoreChanges changes);
  // Blocks until everything handed over before the call has been tried: committed, or failed.
  void waitCommitted();
  // The last commit tried failed, and its changes are held for the next try.
  bool failing() const;
  // Changed keys held after a failed commit.
  std::size_t heldChanges() const;

 private:
  void run();
  void report(const std::optional<std::string>& failure, std::size_t changes);

  const std::string file_;
  const Commit commit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;       // the writer waits here for changes
  std::condition_variable committed_;  // waitCommitted() waits here for the writer
  StoreChanges incoming_;              // guarded by mutex_: handed over, not yet taken
  std::uint64_t handedOver_ = 0;       // guarded by mutex_: hand-overs that asked for a try
  std::uint64_t tried_ = 0;            // guarded by mutex_: of those, the ones tried
  bool failing_ = false;               // guarded by mutex_
  std::size_t heldChanges_ = 0;        // guarded by mutex_
  bool stopping_ = false;              // guarded by mutex_
  bool loggedFailing_ = false;         // writer thread only
  std::thread thread_;                 // last: starts once the fields above exist
};

}  // namespace engine
