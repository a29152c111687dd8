#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

// Copies a database's write-ahead log back into its file on a worker thread of its own, so
// that the copy and its fsyncs (milliseconds, a whole frame) never run inside a frame's
// commit. The copy is SQLite's passive checkpoint through a connection of the worker's own:
// it never waits for the writer, and once it has caught up the writer starts the log over
// from its beginning, which keeps the log small.
//
// request() may be called from any thread and returns at once; requests made while a copy
// runs are folded into one more copy. The destructor waits for a copy in progress.
class WalCheckpointer {
 public:
  explicit WalCheckpointer(std::filesystem::path file);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  void request();
  // Blocks until every copy asked for so far has finished (failed ones included).
  void waitIdle();

 private:
  void run();

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;  // the worker waits here for a request
  std::condition_variable idle_;  // waitIdle() waits here for the worker
  bool requested_ = false;        // guarded by mutex_
  bool copying_ = false;          // guarded by mutex_
  bool stopping_ = false;         // guarded by mutex_
  std::thread worker_;            // last: starts once the fields above exist
};

}  // namespace engine
