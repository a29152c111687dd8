#include "engine/storage/wal_checkpointer.hpp"

#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/background_thread.hpp"
#include "engine/storage/sqlite_connection.hpp"

namespace engine {

WalCheckpointer::WalCheckpointer(std::filesystem::path file)
    : file_(std::move(file)), worker_([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void WalCheckpointer::request() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !requested_ && !copying_; });
}

void WalCheckpointer::run() {
  runInBackground();
  // Opened on first use, on this thread: the connection never leaves it.
  SqliteConnection db;
  bool failing = false;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return requested_ || stopping_; });
      if (stopping_) return;
      requested_ = false;
      copying_ = true;
    }
    try {
      if (!db.isOpen()) db = SqliteConnection(file_);
      db.checkpoint("PASSIVE");
      failing = false;
    } catch (const SqliteError& e) {
      // The log keeps growing until a copy works; the store's own commits notice a full disk.
      if (!failing)
        logWarning("key-value store: cannot copy the log into " + file_.string() + ": " + e.what());
      failing = true;
    }
    {
      std::lock_guard lock(mutex_);
      copying_ = false;
    }
    idle_.notify_all();
  }
}

}  // namespace engine
