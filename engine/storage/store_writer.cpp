#include "engine/storage/store_writer.hpp"

#include <exception>
#include <memory>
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
  stopping_.store(true);
  wakes_.fetch_add(1);
  wakes_.notify_one();
  thread_.join();
}

void StoreWriter::handOver(StoreChanges changes) {
  if (changes.empty() && !failing_.load()) return;
  const std::uint64_t number = ++handedOver_;
  if (!changes.empty()) stamps_.push_back(Stamp{number, Clock::now()});
  auto batch = std::make_unique<Batch>(Batch{std::move(changes), number, nullptr});
  batch->next = incoming_.load();
  // Only this thread pushes and the writer only takes the whole list, so a failed exchange
  // means the writer took it: the batch then starts a list of its own.
  while (!incoming_.compare_exchange_weak(batch->next, batch.get())) {
  }
  batch.release();  // the writer owns it now
  wakes_.fetch_add(1);
  wakes_.notify_one();
}

void StoreWriter::waitTried(std::uint64_t number) {
  for (std::uint64_t tried = tried_.load(); tried < number; tried = tried_.load()) {
    tried_.wait(tried);
  }
}

void StoreWriter::waitCommitted() {
  waitTried(handedOver_);
}

bool StoreWriter::waitIfLagging(Clock::time_point now) {
  if (failing_.load()) return false;
  const std::uint64_t tried = tried_.load();
  while (!stamps_.empty() && stamps_.front().number <= tried) stamps_.pop_front();
  const Clock::time_point due = now - kMaxCommitLag;
  std::uint64_t target = 0;
  for (const Stamp& stamp : stamps_) {
    if (stamp.at >= due) break;
    target = stamp.number;
  }
  if (target == 0) return false;
  lagWaits_.fetch_add(1);
  waitTried(target);
  return true;
}

void StoreWriter::run() {
  runInBackground();
  // What the last failed commit left, older than anything handed over since. Writer thread
  // only.
  StoreChanges held;
  for (;;) {
    // Read before the list, so that a push after the look finds the wait already woken.
    const std::uint32_t wakes = wakes_.load();
    Batch* newest = incoming_.exchange(nullptr);
    if (!newest) {
      if (stopping_.load()) return;  // everything handed over was tried
      wakes_.wait(wakes);
      continue;
    }
    const std::uint64_t taking = newest->number;
    // Turned round in place, oldest first: nothing here may throw before the batches are owned.
    Batch* oldest = nullptr;
    while (newest) {
      Batch* older = std::exchange(newest->next, oldest);
      oldest = newest;
      newest = older;
    }

    std::optional<std::string> failure;
    std::size_t changes = 0;
    try {
      while (oldest) {
        const std::unique_ptr<Batch> batch(std::exchange(oldest, oldest->next));
        held.fold(std::move(batch->changes));
      }
      changes = held.count();
      if (!held.empty()) failure = commit_(held);
      if (!failure) held = {};
    } catch (...) {
      // Batches not folded yet, which only a fold out of memory leaves, are freed.
      while (oldest) std::unique_ptr<Batch>(std::exchange(oldest, oldest->next)).reset();
      // Out of memory or threads: the changes are kept and tried again like a full disk; a
      // throw out of here would end the program without its last save.
      failure = whyFailed();
      changes = held.count();
    }
    // Before the result is published, so that a caller of waitCommitted() finds it logged.
    report(failure, changes);

    failing_.store(failure.has_value());
    heldChanges_.store(failure ? changes : 0);
    tried_.store(taking);
    tried_.notify_all();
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
