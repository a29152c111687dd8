#include "engine/storage/store_writer.hpp"

#include <exception>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/background_thread.hpp"

namespace engine {
namespace {

// What the exception being handled says. Never throws: short texts need no memory.
std::string whyFailed() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    try {
      return e.what();
    } catch (...) {
      return "out of memory";
    }
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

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
    if (!incomingSince_ && !changes.empty()) incomingSince_ = Clock::now();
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

bool StoreWriter::waitIfLagging(Clock::time_point now) {
  std::unique_lock lock(mutex_);
  if (failing_) return false;
  const Clock::time_point due = now - kMaxCommitLag;
  std::uint64_t target = 0;
  if (incomingSince_ && *incomingSince_ < due) {
    target = handedOver_;  // the writer takes incoming_ whole
  } else if (tryingSince_ && *tryingSince_ < due) {
    target = trying_;
  } else {
    return false;
  }
  ++lagWaits_;
  committed_.wait(lock, [&] { return tried_ >= target; });
  return true;
}

std::uint64_t StoreWriter::lagWaits() const {
  std::lock_guard lock(mutex_);
  return lagWaits_;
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
    trying_ = taking;
    tryingSince_ = std::exchange(incomingSince_, std::nullopt);
    lock.unlock();

    std::optional<std::string> failure;
    std::size_t changes = 0;
    try {
      held.fold(std::move(taken));
      changes = held.count();
      if (!held.empty()) failure = commit_(held);
      if (!failure) held = {};
    } catch (...) {
      // Out of memory or threads: the changes are kept and tried again like a full disk; a
      // throw out of here would end the program without its last save.
      failure = whyFailed();
      changes = held.count();
    }
    // Before the result is published, so that a caller of waitCommitted() finds it logged.
    report(failure, changes);

    lock.lock();
    failing_ = failure.has_value();
    heldChanges_ = failure ? changes : 0;
    tried_ = taking;
    tryingSince_.reset();
    lock.unlock();
    committed_.notify_all();
    lock.lock();
  }
}

void StoreWriter::report(const std::optional<std::string>& failure, std::size_t changes) noexcept {
  try {
    if (failure && !loggedFailing_) {
      logError("key-value store: saving stopped: cannot commit " + std::to_string(changes) +
               " changes to " + file_ + " (" + *failure +
               "); keeping them in memory and retrying every frame");
    } else if (!failure && loggedFailing_) {
      logInfo("key-value store: saving resumed: commits to " + file_ + " work again");
    }
  } catch (...) {
    // No memory left even for the log line; the outcome still reaches failing().
  }
  loggedFailing_ = failure.has_value();
}

}  // namespace engine
