#include "engine/storage/store_writer.hpp"

#include <exception>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/background_thread.hpp"

namespace engine {

StoreWriter::StoreWriter(std::string file, Commit commit)
    : file_(std::move(file)), commit_(std::move(commit)), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreWriter::handOver(StoreChanges changes) {
  {
    std::lock_guard lock(mutex_);
    if (changes.empty() && !failing_) return;
    incoming_.fold(std::move(changes));
    ++handedOver_;
  }
  wake_.notify_one();
}

void StoreWriter::waitCommitted() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = handedOver_;
  committed_.wait(lock, [&] { return tried_ >= target; });
}

bool StoreWriter::failing() const {
  std::lock_guard lock(mutex_);
  return failing_;
}

std::size_t StoreWriter::heldChanges() const {
  std::lock_guard lock(mutex_);
  return heldChanges_;
}

void StoreWriter::run() {
  runInBackground();
  // What the last failed commit left, older than anything in incoming_. Writer thread only.
  StoreChanges held;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return handedOver_ != tried_ || stopping_; });
    if (handedOver_ == tried_) return;  // stopping, with everything tried
    const std::uint64_t taking = handedOver_;
    // Only a swap under the lock, so that a hand-over never waits for the writer's work.
    StoreChanges taken = std::exchange(incoming_, {});
    lock.unlock();
    held.fold(std::move(taken));

    std::optional<std::string> failure;
    try {
      if (!held.empty()) failure = commit_(held);
    } catch (const std::exception& e) {
      // Out of memory or threads: kept and tried again like a full disk, not a crash.
      failure = e.what();
    }
    const std::size_t changes = held.writes.size();
    if (!failure) held = {};
    // Before the result is published, so that a caller of waitCommitted() finds it logged.
    report(failure, changes);

    lock.lock();
    failing_ = failure.has_value();
    heldChanges_ = failure ? changes : 0;
    tried_ = taking;
    lock.unlock();
    committed_.notify_all();
    lock.lock();
  }
}

void StoreWriter::report(const std::optional<std::string>& failure, std::size_t changes) {
  if (failure && !loggedFailing_) {
    logError("key-value store: saving stopped: cannot commit " + std::to_string(changes) +
             " changes to " + file_ + " (" + *failure +
             "); keeping them in memory and retrying every frame");
  } else if (!failure && loggedFailing_) {
    logInfo("key-value store: saving resumed: commits to " + file_ + " work again");
  }
  loggedFailing_ = failure.has_value();
}

}  // namespace engine
